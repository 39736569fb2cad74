// brm/structs/enumerations.cpp: the name tables and validity tests; the
// navigation command table is in navigation_command_codes.cpp.
#include "brm/structs/enumerations.h"

#include <cstddef>
#include <initializer_list>

namespace brm::structs {

namespace {

struct SCodeName {
    int32_t code;
    const char* name;
};

template <size_t N>
const char* nameOf(const SCodeName (&table)[N], int32_t code, const char* undefinedName) {
    if (code == kUndefined)
        return undefinedName;
    for (const SCodeName& entry : table)
        if (entry.code == code)
            return entry.name;
    return "";
}

bool lowByteIn(int32_t code, std::initializer_list<int> codes) {
    const int low = code & 0xFF;
    for (int valid : codes)
        if (low == valid)
            return true;
    return false;
}

const SCodeName kTitleObjectTypes[] = {{1, "tot_MovieObject"}, {2, "tot_BDJObject"}};
const SCodeName kHdmvPlaybackTypes[] = {{0, "HDMV_Movie_Title"}, {1, "HDMV_Interactive_Title"}};
const SCodeName kBdjPlaybackTypes[] = {{2, "BDJ_Movie_Title"}, {3, "BDJ_InteractiveTitle"}};
const SCodeName kTitleAccessTypes[] = {{0, "tat_TitleSearchPermitted"},
                                       {2, "tat_TitleSearchProhibitedWithTitleNumber"},
                                       {3, "tat_TitleSearchProhibitedWithoutTitleNumber"}};
const SCodeName kPlaylistPlaybackTypes[] = {
    {1, "ppt_sequential_playback"}, {2, "ppt_random_playback"}, {3, "ppt_shuffle_playback"}};
const SCodeName kStreamCodingTypes[] = {{0x02, "sct_mpeg2"},
                                        {0x1B, "sct_mpeg4_avc"},
                                        {0x80, "sct_hdmv_lpcm_primary"},
                                        {0x81, "sct_dd_ac3_primary"},
                                        {0x82, "sct_dts_primary"},
                                        {0x83, "sct_dolby_lossless_primary"},
                                        {0x84, "sct_dd_plus_primary"},
                                        {0x85, "sct_dts_hd_wo_xll_primary"},
                                        {0x86, "sct_dts_hd_xll_primary"},
                                        {0x87, "sct_dra_primary"},
                                        {0x88, "sct_dry_extension_primary"},
                                        {0x90, "sct_presentation_graphics"},
                                        {0x91, "sct_interactive_graphics"},
                                        {0x92, "sct_text_subtitle"},
                                        {0xA1, "sct_dd_plus_secondary"},
                                        {0xA2, "sct_dts_hd_secondary"},
                                        {0xEA, "sct_smpte_vc1"}};
const SCodeName kVideoFormats[] = {{1, "vf_480i"}, {2, "vf_576i"},  {3, "vf_480p"}, {4, "vf_1080i"},
                                   {5, "vf_720p"}, {6, "vf_1080p"}, {7, "vf_576p"}};
const SCodeName kFrameRates[] = {{1, "fr_23_976"}, {2, "fr_24"}, {3, "fr_25"},
                                 {4, "fr_29_97"},  {6, "fr_50"}, {7, "fr_59_94"}};
const SCodeName kAspectRatios[] = {{2, "ar_43"}, {3, "ar_169"}};
const SCodeName kAudioPresentationTypes[] = {
    {1, "apt_mono"}, {3, "apt_stereo"}, {6, "apt_multi_channel"}, {12, "apt_stereo_dolby"}};
const SCodeName kSamplingFrequencies[] = {
    {1, "sf_48khz"}, {4, "sf_96khz"}, {12, "sf_48_192khz"}, {14, "sf_48_96khz"}};
const SCodeName kCharacterCodes[] = {{1, "cc_utf8"},   {2, "cc_utf16"},        {3, "cc_shift_jis"},
                                     {4, "cc_euc_kr"}, {5, "cc_gb18030_2000"}, {6, "cc_cn_gb"},
                                     {7, "cc_big5"}};
const SCodeName kStreamEntryTypes[] = {
    {1, "set_elementary"}, {2, "set_elementary_subpath_23456"}, {3, "set_elementary_subpath_7"}};
const SCodeName kConnectionConditions[] = {{1, "cco_no_seamless_connection"},
                                           {5, "cco_seamless_connection_clean_break"},
                                           {6, "cco_seamless_connection"}};
const SCodeName kSubPathTypes[] = {
    {2, "spt_primary_audio"},           {3, "spt_interactive_graphics"},
    {4, "spt_text_subtitle"},           {5, "spt_out_of_mux_synchronous"},
    {6, "spt_out_of_mux_asynchronous"}, {7, "spt_in_mux_synchronous"}};
const SCodeName kMarkTypes[] = {{1, "mt_entry_mark"}, {2, "mt_link_point"}};
const SCodeName kClipApplicationTypes[] = {{1, "at_main_movie"},
                                           {2, "at_main_time_based_slideshow"},
                                           {3, "at_main_browsable_slideshow"},
                                           {4, "at_sub_browsable_slideshow"},
                                           {5, "at_sub_interactive_graphics"},
                                           {6, "at_sub_text_subtitle"},
                                           {7, "at_sub_elementary_stream"}};
const SCodeName kClipStreamTypes[] = {{1, "cst_m2ts"}};
const SCodeName kAppCacheEntryTypes[] = {{1, "aci_ref_to_jar"}, {2, "aci_ref_to_dir"}};
const SCodeName kHaviConfigurations[] = {
    {1, "havi_hd_1920_1080"},    {2, "havi_hd_1280_720"},     {3, "havi_sd"},
    {4, "havi_sd_50hz_720_576"}, {5, "havi_sd_60hz_720_480"}, {6, "havi_qhd_960_540"}};
const SCodeName kApplicationControlCodes[] = {{1, "acc_autostart"}, {2, "acc_present"}};
const SCodeName kBdjApplicationTypes[] = {{1, "atbdj_application"}};
const SCodeName kApplicationBindings[] = {
    {0, "ab_unbound_continue_running"}, {1, "ab_unbound_kill_app"}, {3, "ab_bound_to_title"}};
const SCodeName kEpStreamTypes[] = {{1, "epst_video1"},
                                    {3, "epst_primary_audio"},
                                    {4, "epst_secondary_audio"},
                                    {6, "epst_presentation_graphics"},
                                    {7, "epst_interactive_graphics"}};
const SCodeName kCpiTypes[] = {{1, "cpit_EP_map"}};

}  // namespace

const char* titleObjectTypeName(int32_t code) {
    return nameOf(kTitleObjectTypes, code, "tot_Undefined");
}
const char* hdmvTitlePlaybackTypeName(int32_t code) {
    return nameOf(kHdmvPlaybackTypes, code, "HDMV_Undefined");
}
const char* bdjTitlePlaybackTypeName(int32_t code) {
    return nameOf(kBdjPlaybackTypes, code, "BDJ_Undefined");
}
const char* titleAccessTypeName(int32_t code) {
    return nameOf(kTitleAccessTypes, code, "tat_Undefined");
}
const char* playlistPlaybackTypeName(int32_t code) {
    return nameOf(kPlaylistPlaybackTypes, code, "ppt_undefined");
}
const char* streamCodingTypeName(int32_t code) {
    return nameOf(kStreamCodingTypes, code, "sct_undefined");
}
const char* videoFormatName(int32_t code) { return nameOf(kVideoFormats, code, "vf_undefined"); }
const char* frameRateName(int32_t code) { return nameOf(kFrameRates, code, "fr_undefined"); }
const char* aspectRatioName(int32_t code) { return nameOf(kAspectRatios, code, "ar_undefined"); }
const char* audioPresentationTypeName(int32_t code) {
    return nameOf(kAudioPresentationTypes, code, "apt_undefined");
}
const char* samplingFrequencyName(int32_t code) {
    return nameOf(kSamplingFrequencies, code, "sf_undefined");
}
const char* characterCodeName(int32_t code) {
    return nameOf(kCharacterCodes, code, "cc_undefined");
}
const char* streamEntryTypeName(int32_t code) {
    return nameOf(kStreamEntryTypes, code, "set_undefined");
}
const char* connectionConditionName(int32_t code) {
    return nameOf(kConnectionConditions, code, "cco_undefined");
}
const char* subPathTypeName(int32_t code) { return nameOf(kSubPathTypes, code, "spt_undefined"); }
const char* markTypeName(int32_t code) { return nameOf(kMarkTypes, code, "mt_undefined"); }
const char* clipApplicationTypeName(int32_t code) {
    return nameOf(kClipApplicationTypes, code, "at_undefined");
}
const char* clipStreamTypeName(int32_t code) {
    return nameOf(kClipStreamTypes, code, "cst_undefined");
}
const char* appCacheEntryTypeName(int32_t code) {
    return nameOf(kAppCacheEntryTypes, code, "aci_undefined");
}
const char* haviConfigurationName(int32_t code) {
    return nameOf(kHaviConfigurations, code, "havi_undefined");
}
const char* applicationControlCodeName(int32_t code) {
    return nameOf(kApplicationControlCodes, code, "acc_undefined");
}
const char* bdjApplicationTypeName(int32_t code) {
    return nameOf(kBdjApplicationTypes, code, "atbdj_undefined");
}
const char* applicationBindingName(int32_t code) {
    return nameOf(kApplicationBindings, code, "ab_undefined");
}
const char* epStreamTypeName(int32_t code) {
    return nameOf(kEpStreamTypes, code, "epst_undefined");
}
const char* cpiTypeName(int32_t code) { return nameOf(kCpiTypes, code, "cpit_undefined"); }

bool isValidStreamCodingType(int32_t code) {
    for (const SCodeName& entry : kStreamCodingTypes)
        if ((code & 0xFF) == entry.code)
            return true;
    return false;
}
bool isValidCode1to7(int32_t code) { return lowByteIn(code, {1, 2, 3, 4, 5, 6, 7}); }
bool isValidFrameRate(int32_t code) { return lowByteIn(code, {1, 2, 3, 4, 6, 7}); }
bool isValidAspectRatio(int32_t code) { return lowByteIn(code, {2, 3}); }
bool isValidAudioPresentationType(int32_t code) { return lowByteIn(code, {1, 3, 6, 12}); }
bool isValidSamplingFrequency(int32_t code) { return lowByteIn(code, {1, 4, 12, 14}); }
bool isValidConnectionCondition(int32_t code) { return lowByteIn(code, {1, 5, 6}); }
bool isValidSubPathType(int32_t code) { return lowByteIn(code, {2, 3, 4, 5, 6, 7}); }
bool isValidCode1or2(int32_t code) { return lowByteIn(code, {1, 2}); }
bool isValidCode1(int32_t code) { return lowByteIn(code, {1}); }
bool isValidHaviConfiguration(int32_t code) { return lowByteIn(code, {1, 2, 3, 4, 5, 6}); }
bool isValidApplicationBinding(int32_t code) { return lowByteIn(code, {0, 1, 3}); }
bool isValidEpStreamType(int32_t code) { return lowByteIn(code, {1, 3, 4, 6, 7}); }

bool isVideoStreamCodingType(int32_t code) {
    return code == sct_mpeg2 || code == sct_mpeg4_avc || code == sct_smpte_vc1;
}
bool isAudioStreamCodingType(int32_t code) {
    return (code >= 0x80 && code <= 0x88) || code == 0xA1 || code == 0xA2;
}
bool isPresentationGraphicsCodingType(int32_t code) { return code == sct_presentation_graphics; }
bool isInteractiveGraphicsCodingType(int32_t code) { return code == sct_interactive_graphics; }
bool isTextSubtitleCodingType(int32_t code) { return code == sct_text_subtitle; }

}  // namespace brm::structs
