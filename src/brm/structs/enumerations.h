// brm/structs/enumerations.h: the codes of the structures' enumerated
// fields, the names the XML dumps print for them and the readers' validity
// tests. Fields hold the codes as int32_t; -1 means undefined.
#pragma once

#include <cstdint>

#include "brm_structs_export.h"

namespace brm::structs {

/// The undefined code of every enumeration.
constexpr int32_t kUndefined = -1;

enum TitleObjectType : int32_t { tot_MovieObject = 1, tot_BDJObject = 2 };
enum HdmvTitlePlaybackType : int32_t { HDMV_Movie_Title = 0, HDMV_Interactive_Title = 1 };
enum BdjTitlePlaybackType : int32_t { BDJ_Movie_Title = 2, BDJ_InteractiveTitle = 3 };
enum TitleAccessType : int32_t {
    tat_TitleSearchPermitted = 0,
    tat_TitleSearchProhibitedWithTitleNumber = 2,
    tat_TitleSearchProhibitedWithoutTitleNumber = 3
};
enum PlaylistPlaybackType : int32_t {
    ppt_sequential_playback = 1,
    ppt_random_playback = 2,
    ppt_shuffle_playback = 3
};
enum StreamCodingType : int32_t {
    sct_mpeg2 = 0x02,
    sct_mpeg4_avc = 0x1B,
    sct_hdmv_lpcm_primary = 0x80,
    sct_dd_ac3_primary = 0x81,
    sct_dts_primary = 0x82,
    sct_dolby_lossless_primary = 0x83,
    sct_dd_plus_primary = 0x84,
    sct_dts_hd_wo_xll_primary = 0x85,
    sct_dts_hd_xll_primary = 0x86,
    sct_dra_primary = 0x87,
    sct_dry_extension_primary = 0x88,
    sct_presentation_graphics = 0x90,
    sct_interactive_graphics = 0x91,
    sct_text_subtitle = 0x92,
    sct_dd_plus_secondary = 0xA1,
    sct_dts_hd_secondary = 0xA2,
    sct_smpte_vc1 = 0xEA
};
enum VideoFormat : int32_t { vf_480i = 1, vf_576i, vf_480p, vf_1080i, vf_720p, vf_1080p, vf_576p };
enum FrameRate : int32_t {
    fr_23_976 = 1,
    fr_24 = 2,
    fr_25 = 3,
    fr_29_97 = 4,
    fr_50 = 6,
    fr_59_94 = 7
};
enum AspectRatio : int32_t { ar_43 = 2, ar_169 = 3 };
enum AudioPresentationType : int32_t {
    apt_mono = 1,
    apt_stereo = 3,
    apt_multi_channel = 6,
    apt_stereo_dolby = 12
};
enum SamplingFrequency : int32_t {
    sf_48khz = 1,
    sf_96khz = 4,
    sf_48_192khz = 12,
    sf_48_96khz = 14
};
enum CharacterCode : int32_t {
    cc_utf8 = 1,
    cc_utf16,
    cc_shift_jis,
    cc_euc_kr,
    cc_gb18030_2000,
    cc_cn_gb,
    cc_big5
};
enum StreamEntryType : int32_t {
    set_elementary = 1,
    set_elementary_subpath_23456 = 2,
    set_elementary_subpath_7 = 3
};
enum ConnectionCondition : int32_t {
    cco_no_seamless_connection = 1,
    cco_seamless_connection_clean_break = 5,
    cco_seamless_connection = 6
};
enum SubPathType : int32_t {
    spt_primary_audio = 2,
    spt_interactive_graphics,
    spt_text_subtitle,
    spt_out_of_mux_synchronous,
    spt_out_of_mux_asynchronous,
    spt_in_mux_synchronous
};
enum MarkType : int32_t { mt_entry_mark = 1, mt_link_point = 2 };
enum ClipApplicationType : int32_t {
    at_main_movie = 1,
    at_main_time_based_slideshow,
    at_main_browsable_slideshow,
    at_sub_browsable_slideshow,
    at_sub_interactive_graphics,
    at_sub_text_subtitle,
    at_sub_elementary_stream
};
enum ClipStreamType : int32_t { cst_m2ts = 1 };
enum AppCacheEntryType : int32_t { aci_ref_to_jar = 1, aci_ref_to_dir = 2 };
enum HaviConfiguration : int32_t {
    havi_hd_1920_1080 = 1,
    havi_hd_1280_720,
    havi_sd,
    havi_sd_50hz_720_576,
    havi_sd_60hz_720_480,
    havi_qhd_960_540
};
enum ApplicationControlCode : int32_t { acc_autostart = 1, acc_present = 2 };
enum BdjApplicationType : int32_t { atbdj_application = 1 };
enum ApplicationBinding : int32_t {
    ab_unbound_continue_running = 0,
    ab_unbound_kill_app = 1,
    ab_bound_to_title = 3
};
enum EpStreamType : int32_t {
    epst_video1 = 1,
    epst_primary_audio = 3,
    epst_secondary_audio = 4,
    epst_presentation_graphics = 6,
    epst_interactive_graphics = 7
};
enum CpiType : int32_t { cpit_EP_map = 1 };

// Name functions: the undefined name for -1, "" for a code not named.
BRM_STRUCTS_EXPORT const char* titleObjectTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* hdmvTitlePlaybackTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* bdjTitlePlaybackTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* titleAccessTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* playlistPlaybackTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* streamCodingTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* videoFormatName(int32_t code);
BRM_STRUCTS_EXPORT const char* frameRateName(int32_t code);
BRM_STRUCTS_EXPORT const char* aspectRatioName(int32_t code);
BRM_STRUCTS_EXPORT const char* audioPresentationTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* samplingFrequencyName(int32_t code);
BRM_STRUCTS_EXPORT const char* characterCodeName(int32_t code);
BRM_STRUCTS_EXPORT const char* streamEntryTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* connectionConditionName(int32_t code);
BRM_STRUCTS_EXPORT const char* subPathTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* markTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* clipApplicationTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* clipStreamTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* appCacheEntryTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* haviConfigurationName(int32_t code);
BRM_STRUCTS_EXPORT const char* applicationControlCodeName(int32_t code);
BRM_STRUCTS_EXPORT const char* bdjApplicationTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* applicationBindingName(int32_t code);
BRM_STRUCTS_EXPORT const char* epStreamTypeName(int32_t code);
BRM_STRUCTS_EXPORT const char* cpiTypeName(int32_t code);
/// "nc_..." for the 108 HDMV command words, "nc_undefined" for -1.
BRM_STRUCTS_EXPORT const char* navigationCommandName(int32_t code);

// Validity tests of the readers; unless noted they look at the low byte.
BRM_STRUCTS_EXPORT bool isValidStreamCodingType(int32_t code);
BRM_STRUCTS_EXPORT bool isValidCode1to7(int32_t code);
BRM_STRUCTS_EXPORT bool isValidFrameRate(int32_t code);
BRM_STRUCTS_EXPORT bool isValidAspectRatio(int32_t code);
BRM_STRUCTS_EXPORT bool isValidAudioPresentationType(int32_t code);
BRM_STRUCTS_EXPORT bool isValidSamplingFrequency(int32_t code);
BRM_STRUCTS_EXPORT bool isValidConnectionCondition(int32_t code);
BRM_STRUCTS_EXPORT bool isValidSubPathType(int32_t code);
BRM_STRUCTS_EXPORT bool isValidCode1or2(int32_t code);
BRM_STRUCTS_EXPORT bool isValidCode1(int32_t code);
BRM_STRUCTS_EXPORT bool isValidHaviConfiguration(int32_t code);
BRM_STRUCTS_EXPORT bool isValidApplicationBinding(int32_t code);
BRM_STRUCTS_EXPORT bool isValidEpStreamType(int32_t code);
/// The whole word: one of the 108 command words, or -1.
BRM_STRUCTS_EXPORT bool isValidNavigationCommand(int32_t code);

// Coding-type classes; these compare the whole code.
BRM_STRUCTS_EXPORT bool isVideoStreamCodingType(int32_t code);
BRM_STRUCTS_EXPORT bool isAudioStreamCodingType(int32_t code);
BRM_STRUCTS_EXPORT bool isPresentationGraphicsCodingType(int32_t code);
BRM_STRUCTS_EXPORT bool isInteractiveGraphicsCodingType(int32_t code);
BRM_STRUCTS_EXPORT bool isTextSubtitleCodingType(int32_t code);

}  // namespace brm::structs
