// The enumerations' names, validity tests and the 108 navigation command
// words, as tables.
#include "brm/structs/enumerations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace enumerations_test {
namespace {

using namespace brm::structs;

using NameFunction = const char* (*)(int32_t);
using ValidityTest = bool (*)(int32_t);

// One row of the name table. The lookup function is part of the row, so one loop can test all the
// enumerations, and the list of distinct functions can be taken from the same rows.
struct SNameCase {
    // Also compared by address when the distinct functions are collected, so several rows with the
    // same function count as one enumeration.
    NameFunction function;
    // Signed, because each enumeration's undefined code is -1.
    int32_t code;
    const char* name;
};

// Every code each enumeration names, and its undefined name under -1.
const SNameCase kNames[] = {
    {titleObjectTypeName, 1, "tot_MovieObject"},
    {titleObjectTypeName, 2, "tot_BDJObject"},
    {titleObjectTypeName, -1, "tot_Undefined"},
    {hdmvTitlePlaybackTypeName, 0, "HDMV_Movie_Title"},
    {hdmvTitlePlaybackTypeName, 1, "HDMV_Interactive_Title"},
    {hdmvTitlePlaybackTypeName, -1, "HDMV_Undefined"},
    {bdjTitlePlaybackTypeName, 2, "BDJ_Movie_Title"},
    {bdjTitlePlaybackTypeName, 3, "BDJ_InteractiveTitle"},
    {bdjTitlePlaybackTypeName, -1, "BDJ_Undefined"},
    {titleAccessTypeName, 0, "tat_TitleSearchPermitted"},
    {titleAccessTypeName, 2, "tat_TitleSearchProhibitedWithTitleNumber"},
    {titleAccessTypeName, 3, "tat_TitleSearchProhibitedWithoutTitleNumber"},
    {titleAccessTypeName, -1, "tat_Undefined"},
    {playlistPlaybackTypeName, 1, "ppt_sequential_playback"},
    {playlistPlaybackTypeName, 2, "ppt_random_playback"},
    {playlistPlaybackTypeName, 3, "ppt_shuffle_playback"},
    {playlistPlaybackTypeName, -1, "ppt_undefined"},
    {streamCodingTypeName, 2, "sct_mpeg2"},
    {streamCodingTypeName, 27, "sct_mpeg4_avc"},
    {streamCodingTypeName, 128, "sct_hdmv_lpcm_primary"},
    {streamCodingTypeName, 129, "sct_dd_ac3_primary"},
    {streamCodingTypeName, 130, "sct_dts_primary"},
    {streamCodingTypeName, 131, "sct_dolby_lossless_primary"},
    {streamCodingTypeName, 132, "sct_dd_plus_primary"},
    {streamCodingTypeName, 133, "sct_dts_hd_wo_xll_primary"},
    {streamCodingTypeName, 134, "sct_dts_hd_xll_primary"},
    {streamCodingTypeName, 135, "sct_dra_primary"},
    {streamCodingTypeName, 136, "sct_dry_extension_primary"},
    {streamCodingTypeName, 144, "sct_presentation_graphics"},
    {streamCodingTypeName, 145, "sct_interactive_graphics"},
    {streamCodingTypeName, 146, "sct_text_subtitle"},
    {streamCodingTypeName, 161, "sct_dd_plus_secondary"},
    {streamCodingTypeName, 162, "sct_dts_hd_secondary"},
    {streamCodingTypeName, 234, "sct_smpte_vc1"},
    {streamCodingTypeName, -1, "sct_undefined"},
    {videoFormatName, 1, "vf_480i"},
    {videoFormatName, 2, "vf_576i"},
    {videoFormatName, 3, "vf_480p"},
    {videoFormatName, 4, "vf_1080i"},
    {videoFormatName, 5, "vf_720p"},
    {videoFormatName, 6, "vf_1080p"},
    {videoFormatName, 7, "vf_576p"},
    {videoFormatName, -1, "vf_undefined"},
    {frameRateName, 1, "fr_23_976"},
    {frameRateName, 2, "fr_24"},
    {frameRateName, 3, "fr_25"},
    {frameRateName, 4, "fr_29_97"},
    {frameRateName, 6, "fr_50"},
    {frameRateName, 7, "fr_59_94"},
    {frameRateName, -1, "fr_undefined"},
    {aspectRatioName, 2, "ar_43"},
    {aspectRatioName, 3, "ar_169"},
    {aspectRatioName, -1, "ar_undefined"},
    {audioPresentationTypeName, 1, "apt_mono"},
    {audioPresentationTypeName, 3, "apt_stereo"},
    {audioPresentationTypeName, 6, "apt_multi_channel"},
    {audioPresentationTypeName, 12, "apt_stereo_dolby"},
    {audioPresentationTypeName, -1, "apt_undefined"},
    {samplingFrequencyName, 1, "sf_48khz"},
    {samplingFrequencyName, 4, "sf_96khz"},
    {samplingFrequencyName, 12, "sf_48_192khz"},
    {samplingFrequencyName, 14, "sf_48_96khz"},
    {samplingFrequencyName, -1, "sf_undefined"},
    {characterCodeName, 1, "cc_utf8"},
    {characterCodeName, 2, "cc_utf16"},
    {characterCodeName, 3, "cc_shift_jis"},
    {characterCodeName, 4, "cc_euc_kr"},
    {characterCodeName, 5, "cc_gb18030_2000"},
    {characterCodeName, 6, "cc_cn_gb"},
    {characterCodeName, 7, "cc_big5"},
    {characterCodeName, -1, "cc_undefined"},
    {streamEntryTypeName, 1, "set_elementary"},
    {streamEntryTypeName, 2, "set_elementary_subpath_23456"},
    {streamEntryTypeName, 3, "set_elementary_subpath_7"},
    {streamEntryTypeName, -1, "set_undefined"},
    {connectionConditionName, 1, "cco_no_seamless_connection"},
    {connectionConditionName, 5, "cco_seamless_connection_clean_break"},
    {connectionConditionName, 6, "cco_seamless_connection"},
    {connectionConditionName, -1, "cco_undefined"},
    {subPathTypeName, 2, "spt_primary_audio"},
    {subPathTypeName, 3, "spt_interactive_graphics"},
    {subPathTypeName, 4, "spt_text_subtitle"},
    {subPathTypeName, 5, "spt_out_of_mux_synchronous"},
    {subPathTypeName, 6, "spt_out_of_mux_asynchronous"},
    {subPathTypeName, 7, "spt_in_mux_synchronous"},
    {subPathTypeName, -1, "spt_undefined"},
    {markTypeName, 1, "mt_entry_mark"},
    {markTypeName, 2, "mt_link_point"},
    {markTypeName, -1, "mt_undefined"},
    {clipApplicationTypeName, 1, "at_main_movie"},
    {clipApplicationTypeName, 2, "at_main_time_based_slideshow"},
    {clipApplicationTypeName, 3, "at_main_browsable_slideshow"},
    {clipApplicationTypeName, 4, "at_sub_browsable_slideshow"},
    {clipApplicationTypeName, 5, "at_sub_interactive_graphics"},
    {clipApplicationTypeName, 6, "at_sub_text_subtitle"},
    {clipApplicationTypeName, 7, "at_sub_elementary_stream"},
    {clipApplicationTypeName, -1, "at_undefined"},
    {clipStreamTypeName, 1, "cst_m2ts"},
    {clipStreamTypeName, -1, "cst_undefined"},
    {appCacheEntryTypeName, 1, "aci_ref_to_jar"},
    {appCacheEntryTypeName, 2, "aci_ref_to_dir"},
    {appCacheEntryTypeName, -1, "aci_undefined"},
    {haviConfigurationName, 1, "havi_hd_1920_1080"},
    {haviConfigurationName, 2, "havi_hd_1280_720"},
    {haviConfigurationName, 3, "havi_sd"},
    {haviConfigurationName, 4, "havi_sd_50hz_720_576"},
    {haviConfigurationName, 5, "havi_sd_60hz_720_480"},
    {haviConfigurationName, 6, "havi_qhd_960_540"},
    {haviConfigurationName, -1, "havi_undefined"},
    {applicationControlCodeName, 1, "acc_autostart"},
    {applicationControlCodeName, 2, "acc_present"},
    {applicationControlCodeName, -1, "acc_undefined"},
    {bdjApplicationTypeName, 1, "atbdj_application"},
    {bdjApplicationTypeName, -1, "atbdj_undefined"},
    {applicationBindingName, 0, "ab_unbound_continue_running"},
    {applicationBindingName, 1, "ab_unbound_kill_app"},
    {applicationBindingName, 3, "ab_bound_to_title"},
    {applicationBindingName, -1, "ab_undefined"},
    {epStreamTypeName, 1, "epst_video1"},
    {epStreamTypeName, 3, "epst_primary_audio"},
    {epStreamTypeName, 4, "epst_secondary_audio"},
    {epStreamTypeName, 6, "epst_presentation_graphics"},
    {epStreamTypeName, 7, "epst_interactive_graphics"},
    {epStreamTypeName, -1, "epst_undefined"},
    {cpiTypeName, 1, "cpit_EP_map"},
    {cpiTypeName, -1, "cpit_undefined"},
};

// Calls each row's function with the row's code and compares the characters, not the pointers. The
// index in the message is zero-based: case 0 is titleObjectTypeName with code 1.
TEST(EnumerationsTest, NamesEveryCodeAndTheUndefinedCode) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        EXPECT_STREQ(kNames[i].name, kNames[i].function(kNames[i].code)) << "case " << i;
}

// Tries every name function with codes it does not list and expects an empty string, not a null
// pointer: EXPECT_STREQ treats null and "" as different.
TEST(EnumerationsTest, CodesNotNamedGiveTheEmptyText) {
    // Holds each function once, in the order of its first row. A linear search is enough for a
    // list this short.
    std::vector<NameFunction> functions;
    for (const SNameCase& entry : kNames)
        if (std::find(functions.begin(), functions.end(), entry.function) == functions.end())
            functions.push_back(entry.function);
    // Guards the coverage of the loop below. A new enumeration in kNames raises this number, and
    // one whose rows are all removed lowers it, so the count must change together with the table.
    ASSERT_EQ(25u, functions.size());
    for (NameFunction function : functions) {
        // 0x55 and 0x101 are named by none; 0 and 1 only where listed.
        EXPECT_STREQ("", function(0x55));
        // The low byte of 0x101 is 1, a code that many of these functions do name. The empty
        // result shows that names are looked up by the whole code, while a validity test such as
        // isValidCode1 accepts the same 0x101.
        EXPECT_STREQ("", function(0x101));
        // Only -1 has the undefined name; the neighbouring negative code gets the empty text like
        // other codes without a name.
        EXPECT_STREQ("", function(-2));
    }
    // A gap inside the range: 0, 2 and 3 have names, 1 has none.
    EXPECT_STREQ("", titleAccessTypeName(1));
    // Another gap, between 4 (fr_29_97) and 6 (fr_50). A lookup that only checked the lowest and
    // highest code would miss it.
    EXPECT_STREQ("", frameRateName(5));
    // One past the last named code, 2.
    EXPECT_STREQ("", titleObjectTypeName(3));
}

// One row of the validity table: the test to call, the code to give it and the answer expected.
struct SValidityCase {
    ValidityTest test;
    // May have bits above the low byte; those rows tell the two kinds of test apart.
    int32_t code;
    bool valid;
};

// Rows with bits above the low byte separate two behaviours. isValidFrameRate accepts 0x204, since
// its low byte is 4, and isValidStreamCodingType accepts 0x11B, whose low byte is 0x1B.
// isVideoStreamCodingType refuses the same 0x11B because it compares the whole code. A code that
// passes the general stream test can therefore still belong to none of the stream kinds, so
// callers can't swap one sort of test for the other.
TEST(EnumerationsTest, ValidityTestsLookAtTheLowByteUnlessTheyCompareWholeCodes) {
    // The other rows sit on edges and gaps: 0 and 8 on either side of 1 to 7, 5 as the hole in the
    // frame rates, 2 as the hole in the application bindings, and 0x89 just past the last primary
    // audio code 0x88.
    const SValidityCase cases[] = {
        {isValidCode1to7, 5, true},
        {isValidCode1to7, 0, false},
        {isValidCode1to7, 8, false},
        {isValidCode1to7, 0x107, true},
        {isValidFrameRate, 5, false},
        {isValidFrameRate, 7, true},
        {isValidFrameRate, 0x204, true},
        {isValidAspectRatio, 3, true},
        {isValidAspectRatio, 1, false},
        {isValidAudioPresentationType, 12, true},
        {isValidAudioPresentationType, 2, false},
        {isValidSamplingFrequency, 14, true},
        {isValidSamplingFrequency, 2, false},
        {isValidConnectionCondition, 5, true},
        {isValidConnectionCondition, 2, false},
        {isValidSubPathType, 7, true},
        {isValidSubPathType, 1, false},
        {isValidCode1or2, 2, true},
        {isValidCode1or2, 0x101, true},
        {isValidCode1or2, 3, false},
        {isValidCode1, 1, true},
        {isValidCode1, 0x101, true},
        {isValidCode1, 2, false},
        {isValidHaviConfiguration, 6, true},
        {isValidHaviConfiguration, 7, false},
        {isValidApplicationBinding, 0, true},
        {isValidApplicationBinding, 2, false},
        {isValidApplicationBinding, 3, true},
        {isValidEpStreamType, 7, true},
        {isValidEpStreamType, 2, false},
        {isValidStreamCodingType, 0x1B, true},
        {isValidStreamCodingType, 0x11B, true},
        {isValidStreamCodingType, 0x89, false},
        {isVideoStreamCodingType, 0x1B, true},
        {isVideoStreamCodingType, 0x11B, false},
        {isVideoStreamCodingType, 0xEA, true},
        {isAudioStreamCodingType, 0x88, true},
        {isAudioStreamCodingType, 0x89, false},
        {isAudioStreamCodingType, 0xA2, true},
        {isAudioStreamCodingType, 0x180, false},
        {isPresentationGraphicsCodingType, 0x90, true},
        {isPresentationGraphicsCodingType, 0x190, false},
        {isInteractiveGraphicsCodingType, 0x91, true},
        {isTextSubtitleCodingType, 0x92, true},
        {isTextSubtitleCodingType, 0x91, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].valid, cases[i].test(cases[i].code)) << "case " << i;
}

// The 108 words, built from the command groups: operand count, group and
// sub-group, immediate flags and options.
std::vector<uint32_t> commandWords() {
    // Starts with the nine words that are written out because they follow no loop below. The total
    // is 9 here, 18 with one operand, 52 from the four flag combinations and 29 from the 0x50
    // group, which makes 108. The two goto words are here too; they differ only in the immediate
    // bit 0x00800000.
    std::vector<uint32_t> words = {0x00000000, 0x00020000, 0x01040000, 0x02030000, 0x11000007,
                                   0x11000008, 0x11000009, 0x20010000, 0x20810000};
    // The four combinations of the two immediate bits: none, one, the other, both. Which operand a
    // bit stands for depends on the group, so the words are built from bits alone and the names
    // are left to the table.
    const uint32_t flags[] = {0, 0x00400000, 0x00800000, 0x00C00000};
    // Words with one operand use only the bit 0x00800000: nine bases, each with and without it,
    // give 18. For example 0x21010000 is nc_jump_title_op1r and 0x21810000 is nc_jump_title_op1i.
    for (uint32_t immediate : {0u, 0x00800000u}) {
        for (uint32_t base : {0x21000000u, 0x21010000u, 0x21020000u, 0x21030000u, 0x22000000u,
                              0x22040000u, 0x22050000u, 0x31000004u, 0x31000005u})
            words.push_back(base + immediate);
    }
    // Each combination adds 2 + 7 + 4 = 13 words, so the four add 52.
    for (uint32_t flag : flags) {
        words.push_back(0x42010000 + flag);
        words.push_back(0x42020000 + flag);
        // The compare option sits in the second lowest byte, so option 3 without flags gives
        // 0x48000300. Option 8 is not a command; 0x48000800 is among the refused words further
        // down.
        for (uint32_t option = 1; option <= 7; ++option)
            words.push_back(0x48000000 + option * 0x100 + flag);
        // The options of this group have a hole: 4 and 5 are left out, and 0x51000004 is tested as
        // a refused word.
        for (uint32_t option : {1u, 2u, 3u, 6u})
            words.push_back(0x51000000 + option + flag);
    }
    // This group takes only the bit 0x00400000, never 0x00800000, so it can't use the flags loop.
    // It adds 15 words without the bit and 14 with it.
    for (uint32_t option = 1; option <= 15; ++option) {
        words.push_back(0x50000000 + option);
        // Option 2 is nc_swap_op1r_op2r, which exists with two registers only; 0x50400002 is not a
        // command.
        if (option != 2)
            words.push_back(0x50400000 + option);
    }
    // The loops push words group by group and flag by flag, not in ascending order. The names
    // below are matched by position, so without this sort nearly all pairs would be wrong.
    std::sort(words.begin(), words.end());
    return words;
}

// Entry i is the name of the i-th smallest word, so a new name must go in at the rank of its word
// and not at the end. The groups start at index 0 (single words), 9 (0x21), 17 (0x22), 23 (0x31),
// 27 (0x42), 35 (0x48), 63 (0x50) and 92 (0x51). Index 35, for instance, is 0x48000100,
// nc_bc_op1r_op2r.
const char* const kCommandNamesInCodeOrder[] = {
    "nc_nop",
    "nc_break",
    "nc_resume",
    "nc_terminate_pl",
    "nc_popupmenuoff",
    "nc_stillon",
    "nc_stilloff",
    "nc_goto_op1r",
    "nc_goto_op1i",
    "nc_jump_obj_op1r",
    "nc_jump_title_op1r",
    "nc_call_obj_op1r",
    "nc_call_title_op1r",
    "nc_jump_obj_op1i",
    "nc_jump_title_op1i",
    "nc_call_obj_op1i",
    "nc_call_title_op1i",
    "nc_play_pl_op1r",
    "nc_link_pl_op1r",
    "nc_link_mk_op1r",
    "nc_play_pl_op1i",
    "nc_link_pl_op1i",
    "nc_link_mk_op1i",
    "nc_enablebutton_op1r",
    "nc_disablebutton_op1r",
    "nc_enablebutton_op1i",
    "nc_disablebutton_op1i",
    "nc_play_platpl_op1r_op2r",
    "nc_play_platmk_op1r_op2r",
    "nc_play_platpl_op1r_op2i",
    "nc_play_platmk_op1r_op2i",
    "nc_play_platpl_op1i_op2r",
    "nc_play_platmk_op1i_op2r",
    "nc_play_platpl_op1i_op2i",
    "nc_play_platmk_op1i_op2i",
    "nc_bc_op1r_op2r",
    "nc_eq_op1r_op2r",
    "nc_ne_op1r_op2r",
    "nc_ge_op1r_op2r",
    "nc_gt_op1r_op2r",
    "nc_le_op1r_op2r",
    "nc_lt_op1r_op2r",
    "nc_bc_op1i_op2r",
    "nc_eq_op1i_op2r",
    "nc_ne_op1i_op2r",
    "nc_ge_op1i_op2r",
    "nc_gt_op1i_op2r",
    "nc_le_op1i_op2r",
    "nc_lt_op1i_op2r",
    "nc_bc_op1r_op2i",
    "nc_eq_op1r_op2i",
    "nc_ne_op1r_op2i",
    "nc_ge_op1r_op2i",
    "nc_gt_op1r_op2i",
    "nc_le_op1r_op2i",
    "nc_lt_op1r_op2i",
    "nc_bc_op1i_op2i",
    "nc_eq_op1i_op2i",
    "nc_ne_op1i_op2i",
    "nc_ge_op1i_op2i",
    "nc_gt_op1i_op2i",
    "nc_le_op1i_op2i",
    "nc_lt_op1i_op2i",
    "nc_move_op1r_op2r",
    "nc_swap_op1r_op2r",
    "nc_add_op1r_op2r",
    "nc_sub_op1r_op2r",
    "nc_mul_op1r_op2r",
    "nc_div_op1r_op2r",
    "nc_mod_op1r_op2r",
    "nc_rnd_op1r_op2r",
    "nc_and_op1r_op2r",
    "nc_or_op1r_op2r",
    "nc_xor_op1r_op2r",
    "nc_bitset_op1r_op2r",
    "nc_bitclear_op1r_op2r",
    "nc_sl_op1r_op2r",
    "nc_sr_op1r_op2r",
    "nc_move_op1i_op2r",
    "nc_add_op1i_op2r",
    "nc_sub_op1i_op2r",
    "nc_mul_op1i_op2r",
    "nc_div_op1i_op2r",
    "nc_mod_op1i_op2r",
    "nc_rnd_op1i_op2r",
    "nc_and_op1i_op2r",
    "nc_or_op1i_op2r",
    "nc_xor_op1i_op2r",
    "nc_bitset_op1i_op2r",
    "nc_bitclear_op1i_op2r",
    "nc_sl_op1i_op2r",
    "nc_sr_op1i_op2r",
    "nc_setstream_op1r_op2r",
    "nc_setnvtimer_op1r_op2r",
    "nc_setbutton_op1r_op2r",
    "nc_setsecondarystream_op1r_op2r",
    "nc_setstream_op1r_op2i",
    "nc_setnvtimer_op1r_op2i",
    "nc_setbutton_op1r_op2i",
    "nc_setsecondarystream_op1r_op2i",
    "nc_setstream_op1i_op2r",
    "nc_setnvtimer_op1i_op2r",
    "nc_setbutton_op1i_op2r",
    "nc_setsecondarystream_op1i_op2r",
    "nc_setstream_op1i_op2i",
    "nc_setnvtimer_op1i_op2i",
    "nc_setbutton_op1i_op2i",
    "nc_setsecondarystream_op1i_op2i",
};

// Pairs the sorted words with the names by index and checks both the validity test and the name of
// each word.
TEST(EnumerationsTest, NamesAllNavigationCommandWords) {
    const std::vector<uint32_t> words = commandWords();
    // Both sizes are asserted before the loop, because one index runs through both lists: a
    // shorter name table would be read past its end, and a missing word would shift all pairs
    // after it.
    ASSERT_EQ(108u, words.size());
    ASSERT_EQ(108u, std::size(kCommandNamesInCodeOrder));
    for (size_t i = 0; i < words.size(); ++i) {
        // All the words are below 0x80000000, so the cast to the signed parameter keeps their
        // value.
        EXPECT_TRUE(isValidNavigationCommand(int32_t(words[i]))) << std::hex << words[i];
        EXPECT_STREQ(kCommandNamesInCodeOrder[i], navigationCommandName(int32_t(words[i])))
            << std::hex << words[i];
    }
}

// The bit 0x00400000 makes the first operand immediate in the 0x48 and 0x50 groups, but the second
// one in the 0x42 and 0x51 groups. So 0x48400100 ends in op1i_op2r while 0x42410000 ends in
// op1r_op2i. Code that reads operands from these bits must look at the group first.
TEST(EnumerationsTest, SwapsTheImmediateBitsInCompareAndSetNames) {
    EXPECT_STREQ("nc_bc_op1i_op2r", navigationCommandName(0x48400100));
    EXPECT_STREQ("nc_bc_op1r_op2i", navigationCommandName(0x48800100));
    EXPECT_STREQ("nc_move_op1i_op2r", navigationCommandName(0x50400001));
    EXPECT_STREQ("nc_setstream_op1r_op2i", navigationCommandName(0x51400001));
    EXPECT_STREQ("nc_play_platpl_op1r_op2i", navigationCommandName(0x42410000));
}

// Unlike the low-byte tests, this one refuses a word as soon as one bit is out of place.
TEST(EnumerationsTest, NavigationCommandValidityIsTheWholeWord) {
    EXPECT_TRUE(isValidNavigationCommand(0));
    // The undefined command counts as valid and has a name of its own, so a true result does not
    // mean that the word is one of the 108.
    EXPECT_TRUE(isValidNavigationCommand(-1));
    EXPECT_STREQ("nc_undefined", navigationCommandName(-1));
    // Each word is close to a real one: swap with an immediate, the unused option 4, nop and an
    // immediate title jump with a stray low bit, compare option 8, a one-operand jump with the bit
    // 0x00400000, and a shift with 0x00800000.
    for (uint32_t word : {0x50400002u, 0x51000004u, 0x00000001u, 0x21810001u, 0x48000800u,
                          0x21010000u | 0x00400000u, 0x5000000Fu | 0x00800000u}) {
        EXPECT_FALSE(isValidNavigationCommand(int32_t(word))) << std::hex << word;
        // A refused word gives the empty text, not nc_undefined, which belongs to -1 alone.
        EXPECT_STREQ("", navigationCommandName(int32_t(word))) << std::hex << word;
    }
}

}  // namespace
}  // namespace enumerations_test
