// The byte layouts worked out by hand for each file type, in one table:
// total sizes, length fields, start addresses and whole entries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brm/structs/sample_clips.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"

namespace golden_bytes_test {
namespace {

using namespace brm_test;

// An index of 120 bytes: 40 before AppInfoBDMV, 4 + 0x22 = 38 for that block, then 4 + 0x26 = 42
// for Indexes. Indexes therefore starts at 78 = 0x4E, the address in the header row. Inside it
// First Playback is at 82, the top menu at 94, the title count at 106 and the one title at 108.
peru::P<IndexBdmv> indexWithOneTitle() {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    index->Indexes->FirstPlayback->FirstPlayback_object_type = tot_MovieObject;
    index->Indexes->FirstPlayback->HDMV_Title_playback_type = HDMV_Movie_Title;
    // Only the object type is set here, yet the row at offset 94 expects playback type 1 as well:
    // its fifth byte is 0x40, which is 1 << 6.
    index->Indexes->TopMenu->TopMenu_object_type = tot_MovieObject;
    index->Indexes->titles.push_back(hdmvTitle(1));
    return index;
}

// Its blocks take 14, 6, 8, 6, 4 and 2 bytes after the first 48. Adding them up gives the start
// addresses in the expected row: 0x30, 0x3E, 0x44, 0x4C, 0x52 and 0x56.
peru::P<BDJO> bdjoWithDefaults() {
    peru::P<BDJO> bdjo = peru::newObject<BDJO>();
    bdjo->TerminalInfoBDJ->initial_HAVI_configuration_id = havi_hd_1920_1080;
    return bdjo;
}

// Gives 48 bytes, of which the length field 0x2A = 42 counts those after the first six. Several
// rows add to this size, so a change here moves them all.
peru::P<ApplicationDescriptor> descriptorWithClass() {
    peru::P<ApplicationDescriptor> descriptor = peru::newObject<ApplicationDescriptor>();
    descriptor->application_binding = ab_bound_to_title;
    // The length is part of the expected bytes: 20 is the 0x14 in front of the name. A name of
    // another length needs new sizes in the descriptor rows.
    descriptor->initial_class_name = "tolmerra.bdj.Master1";  // 20 characters
    return descriptor;
}

// Used for rows that look only at the front of the file. The block at 40 takes 4 + 0x0E = 18
// bytes, so the playlist starts at 58 = 0x3A.
peru::P<PlayListBdmv> sequentialPlayList() {
    peru::P<PlayListBdmv> playList = peru::newObject<PlayListBdmv>();
    playList->AppInfoPlayList->PlayList_playback_type = ppt_sequential_playback;
    return playList;
}

// One 16-byte head and two 16-byte streams make 48 bytes. The length field leaves out its own two
// bytes and holds 46 = 0x2E.
peru::P<STN_table> videoAndLpcmTable() {
    peru::P<STN_table> table = peru::newObject<STN_table>();
    table->primary_video_streams.push_back(mpeg2Stream(vf_1080i, fr_29_97));
    table->primary_audio_streams.push_back(lpcmStream(apt_stereo));
    return table;
}

// ClipInfo starts at 40 and takes 4 + 0xB0 = 180 bytes, so SequenceInfo starts at 220 = 0xDC. The
// empty blocks after it are 6, 6 and 4 bytes long, which gives 0xE2, 0xE8 and 0xEC.
peru::P<ClipClpi> mainMovieClip() {
    peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
    clip->ClipInfo->application_type = at_main_movie;
    return clip;
}

// The STC sequence hangs below the ATC sequence, so both levels must be filled to reach 26 bytes:
// 4 for the length field and 0x16 = 22 after it.
peru::P<SequenceInfo> oneSequence() {
    peru::P<SequenceInfo> info = peru::newObject<SequenceInfo>();
    peru::P<SequenceInfoATC> atc = peru::newObject<SequenceInfoATC>();
    atc->stc_sequences.push_back(peru::newObject<SequenceInfoSTC>());
    info->atc_sequences.push_back(atc);
    return info;
}

// Two codes share a byte: format 4 and frame rate 4 give 0x44, and aspect ratio 3 in the upper
// half gives 0x30. The first byte, 0x15 = 21, counts the rest of the 22 bytes. The ProgramInfo row
// uses the same coding.
peru::P<StreamCodingInfo> mpeg2Coding() {
    peru::P<StreamCodingInfo> coding = peru::newObject<StreamCodingInfo>();
    coding->stream_coding_type = sct_mpeg2;
    coding->video_format = vf_1080i;
    coding->frame_rate = fr_29_97;
    coding->aspect_ratio = ar_169;
    return coding;
}

// Gives 46 bytes: 2 for the head, 12 for the stream's entry, 4 for the start of the fine table, 2
// x 8 coarse and 3 x 4 fine. The stream's map starts at 14 = 0x0E, and its fine table 4 + 16 = 20
// = 0x14 bytes later. Type and counts are packed into 48 bits: 1 << 34 | 2 << 18 | 3 is 00 04 00
// 08 00 03.
peru::P<EP_map> mapWithTwoCoarseThreeFine() {
    peru::P<EP_map> map = peru::newObject<EP_map>();
    peru::P<EP_map_for_one_stream_PID> stream = peru::newObject<EP_map_for_one_stream_PID>();
    stream->stream_PID = 0x1011;
    stream->EP_stream_type = epst_video1;
    stream->coarses = {peru::newObject<EP_coarse>(), peru::newObject<EP_coarse>()};
    stream->fines = {peru::newObject<EP_fine>(), peru::newObject<EP_fine>(),
                     peru::newObject<EP_fine>()};
    map->streams.push_back(stream);
    return map;
}

// One expected stretch of bytes in the output of one structure. A row may check a whole structure
// or a short window, so several rows can share a builder and look at different offsets.
struct SGoldenCase {
    const char* what;
    // Called when the row is tested and builds a new object, so a row can change fields without
    // touching the others.
    std::function<peru::P<IBlurayStruct>()> make;
    int size;    // -1: not checked
    int offset;  // -1: the expected bytes end the output
    // Hex pairs separated by spaces. They may cover less than the full output; bytes outside the
    // window are checked by the size alone.
    const char* hex;
};

const SGoldenCase kCases[] = {
    {"index: header", indexWithOneTitle, 120, 0, "49 4E 44 58 30 32 30 30 00 00 00 4E 00 00 00 00"},
    {"index: AppInfoBDMV length", indexWithOneTitle, 120, 40, "00 00 00 22"},
    {"index: Indexes length", indexWithOneTitle, 120, 78, "00 00 00 26"},
    {"index: title count and entry", indexWithOneTitle, 120, 106,
     "00 01 40 00 00 00 00 00 00 01 00 00 00 00"},
    {"index: top menu as an interactive movie object", indexWithOneTitle, 120, 94,
     "40 00 00 00 40 00 00 00 00 00 00 00"},
    {"index: BD-J title entry",
     [] {
         // Serialises one title entry, not the whole index. Object type 2 and playback type 2 each
         // sit in the top two bits of a byte, and 2 << 6 is 0x80.
         peru::P<IndexBdmv> index = menuIndex();
         return peru::P<IBlurayStruct>(index->Indexes->titles[0]);
     },
     12, 0, "80 00 00 00 80 00 30 30 30 30 30 00"},
    {"index: a longer BD-J name gives its first five bytes",
     [] {
         peru::P<IndexBdmv> index = menuIndex();
         // Six characters for a five-byte field: 30 30 30 30 31 is "00001", the final 2 is
         // dropped, and the zero after the name stays.
         index->Indexes->titles[0]->Title_bdjo_file_name = "000012";
         return peru::P<IBlurayStruct>(index->Indexes->titles[0]);
     },
     12, 0, "80 00 00 00 80 00 30 30 30 30 31 00"},
    {"movie objects: one object, two commands",
     [] {
         peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
         // The object has a 4-byte head and two 12-byte commands, 28 bytes. With 4 zero bytes and
         // the 2-byte count before it that makes 34, the 0x22 in the length field.
         file->MovieObjects->movie_objects.push_back(
             movieObject(true, {{kJumpTitle, 1, 0}, {kJumpTitle, 2, 0}}));
         return peru::P<IBlurayStruct>(file);
     },
     78, 36, "00 00 00 00 00 00 00 22 00 00 00 00 00 01 80 00 00 02 21 81 00 00"},
    {"movie objects: a fresh command",
     [] { return peru::P<IBlurayStruct>(peru::newObject<NavigationCommand>()); }, 12, 0,
     "FF FF FF FF 00 00 00 00 00 00 00 00"},
    {"movie objects: an object without commands",
     [] { return peru::P<IBlurayStruct>(peru::newObject<MovieObject>()); }, 4, 0, "00 00 00 00"},
    {"BD-J: start addresses", bdjoWithDefaults, 48 + 14 + 6 + 8 + 6 + 4 + 2, 0,
     "42 44 4A 4F 30 32 30 30 00 00 00 30 00 00 00 3E 00 00 00 44 00 00 00 4C 00 00 00 52 "
     "00 00 00 56"},
    {"BD-J: terminal info with configuration 1 and all flags",
     [] {
         peru::P<TerminalInfoBDJ> info = peru::newObject<TerminalInfoBDJ>();
         info->initial_HAVI_configuration_id = havi_hd_1920_1080;
         // The four flags fill the lower half of a byte and the configuration the upper half: 1 <<
         // 4 | 0x0F is 0x1F.
         info->menu_call_mask = info->title_search_mask = true;
         info->mouse_supported = info->mouse_interest = true;
         return peru::P<IBlurayStruct>(info);
     },
     14, 0, "00 00 00 0A 2A 2A 2A 2A 2A 1F 00 00 00 00"},
    {"BD-J: empty app cache",
     [] { return peru::P<IBlurayStruct>(peru::newObject<AppCacheInfo>()); }, 6, 0,
     "00 00 00 02 00 00"},
    {"BD-J: directory paths of odd length",
     [] {
         peru::P<FileAccessInfo> info = peru::newObject<FileAccessInfo>();
         // The length field keeps the true length 3; the zero that evens out the block is not
         // counted in it.
         info->directory_paths = "abc";
         return peru::P<IBlurayStruct>(info);
     },
     6, 0, "00 03 61 62 63 00"},
    {"BD-J: key mask of VK_PLAY and VK_PAUSE",
     [] {
         peru::P<KeyInterestTable> keys = peru::newObject<KeyInterestTable>();
         // Bits 31 and 25 give 0x80000000 + 0x02000000, written high byte first as 82 00 00 00.
         keys->key_mask = 1u << 31 | 1u << 25;
         return peru::P<IBlurayStruct>(keys);
     },
     4, 0, "82 00 00 00"},
    {"BD-J: accessible playlists with access to all",
     [] {
         peru::P<TableOfAccessiblePlayLists> table = peru::newObject<TableOfAccessiblePlayLists>();
         // The count and this flag share two bytes: 1 << 5 for one playlist and 1 << 4 for the
         // flag give 0x0030. The list is still written although access to all is on.
         table->access_to_all_flag = true;
         table->playlists = {"00001"};
         return peru::P<IBlurayStruct>(table);
     },
     14, 0, "00 00 00 0A 00 30 00 00 30 30 30 30 31 00"},
    {"AMT: entry start",
     [] {
         peru::P<ApplicationManagementTableEntry> entry =
             peru::newObject<ApplicationManagementTableEntry>();
         entry->application_control_code = acc_autostart;
         entry->application_type = atbdj_application;
         entry->application_id = 0x4000;
         entry->ApplicationDescriptor = descriptorWithClass();
         return peru::P<IBlurayStruct>(entry);
     },
     8 + 48, 0, "01 10 00 00 00 00 40 00 00 00 00 00 00 2A"},
    {"AMT: descriptor with a 20-character class and nothing else", descriptorWithClass, 48, 0,
     "00 00 00 00 00 2A 00 00 00 00 00 00 00 D0 00 00 00 00 00 00 00 00 00 00 14"},
    {"AMT: descriptor without parameters ends with count and padding", descriptorWithClass, 48, -1,
     "00 00"},
    {"AMT: two parameters of four characters",
     [] {
         peru::P<ApplicationDescriptor> descriptor = descriptorWithClass();
         // Without parameters the descriptor ends in a zero count and a padding byte. Here the
         // count is 2 and each parameter adds a length byte and four characters, so the size grows
         // by 2 x 5 = 10 and the padding stays.
         descriptor->parameters = {"abcd", "efgh"};
         return peru::P<IBlurayStruct>(descriptor);
     },
     48 + 10, -1, "02 04 61 62 63 64 04 65 66 67 68 00"},
    {"AMT: profile",
     [] {
         peru::P<ApplicationDescriptorProfile> profile = brm_test::profile(1, 1, 1);
         // The one value that differs from the others, so the row shows which byte holds the micro
         // version.
         profile->version_micro = 2;
         return peru::P<IBlurayStruct>(profile);
     },
     6, 0, "00 01 01 01 02 00"},
    {"AMT: name",
     [] {
         peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
         name->application_name = "Menu";
         return peru::P<IBlurayStruct>(name);
     },
     8, 0, "75 6E 64 04 4D 65 6E 75"},
    {"AMT: a name's length counts its UTF-8 bytes",
     [] {
         peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
         // Four characters, but five bytes in UTF-8, as the last takes two (C3 BC). The length
         // byte must be 5; a count of characters would cut the name in the middle of that letter.
         name->application_name = peru::String::fromUTF8("Men\xC3\xBC", 5);
         return peru::P<IBlurayStruct>(name);
     },
     9, 0, "75 6E 64 05 4D 65 6E C3 BC"},
    {"playlist: AppInfoPlayList is 18 bytes", sequentialPlayList, -1, 40,
     "00 00 00 0E 00 01 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"playlist: the playlist starts at 0x3A", sequentialPlayList, -1, 0,
     "4D 50 4C 53 30 32 30 30 00 00 00 3A 00 00 00 44 00 00 00 00"},
    {"STN: an empty table",
     [] { return peru::P<IBlurayStruct>(peru::newObject<STN_table>()); }, 16, 0,
     "00 0E 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"STN: video and LPCM give length 46", videoAndLpcmTable, 48, 0,
     "00 2E 00 00 01 01 00 00 00 00 00 00 00 00 00 00"},
    {"STN: the MPEG-2 stream", videoAndLpcmTable, 48, 16,
     "09 01 10 11 00 00 00 00 00 00 05 02 44 00 00 00"},
    {"STN: the LPCM stream", videoAndLpcmTable, 48, 32,
     "09 01 11 00 00 00 00 00 00 00 05 80 31 75 6E 64"},
    {"STN: 300 graphics streams split 255 + 45",
     [] {
         peru::P<STN_table> table = peru::newObject<STN_table>();
         // 300 is more than a one-byte count can hold. The first count, at byte 6, stops at 255 =
         // 0xFF, and the remaining 45 = 0x2D go into another count at byte 10. All 300 entries are
         // still written, 16 bytes each.
         for (int i = 0; i < 300; ++i) {
             peru::P<STN_tableStream> stream = tableStream(0x1200, sct_presentation_graphics);
             stream->Stream_attributes->PG_language_code = "eng";
             table->PG_textST_streams.push_back(stream);
         }
         return peru::P<IBlurayStruct>(table);
     },
     16 + 300 * 16, 4, "00 00 FF 00 00 00 2D"},
    {"STN: secondary audio with three references is padded",
     [] {
         peru::P<STN_tableStream_comb_info_secondary_audio> stream =
             peru::newObject<STN_tableStream_comb_info_secondary_audio>();
         stream->Stream_entry->type = set_elementary;
         stream->Stream_attributes->stream_coding_type = sct_dd_plus_secondary;
         stream->Stream_attributes->audio_presentation_type = apt_stereo;
         stream->Stream_attributes->sampling_frequency = sf_48khz;
         stream->Stream_attributes->audio_language_code = "und";
         // Three references take a count, a zero byte, three bytes and one zero to make the length
         // even: six bytes after the 16 of the stream.
         stream->primary_audio_stream_id_ref = {1, 2, 3};
         return peru::P<IBlurayStruct>(stream);
     },
     16 + 6, -1, "03 00 01 02 03 00"},
    {"STN: secondary video with one picture-in-picture reference",
     [] {
         peru::P<STN_tableStream_comb_info_secondary_video> stream =
             peru::newObject<STN_tableStream_comb_info_secondary_video>();
         stream->Stream_entry->type = set_elementary;
         stream->Stream_attributes->stream_coding_type = sct_mpeg4_avc;
         // The first two bytes, 00 00, are an empty list that needs no padding; the single
         // reference 7 then takes a count, a zero, itself and a padding byte.
         stream->PiP_PG_textST_stream_id_ref = {7};
         return peru::P<IBlurayStruct>(stream);
     },
     16 + 6, -1, "00 00 01 00 07 00"},
    {"playlist: a play item with an empty STN has length 48",
     [] { return peru::P<IBlurayStruct>(playItem("00000", 0x0100)); }, 50, 0,
     "00 30 30 30 30 30 30 4D 32 54 53 00 01 00 01 9B FC C0 00 00 01 00"},
    {"playlist: still time only for still mode 1",
     [] {
         peru::P<PlayItem> item = playItem("00000", 0);
         item->still_mode = 2;
         // Set on purpose together with mode 2: the expected bytes have 02 for the mode and 00 00
         // where the time would be, so the 5 is not written.
         item->still_time = 5;
         return peru::P<IBlurayStruct>(item);
     },
     50, 30, "00 02 00 00"},
    {"playlist: one angle more is counted with the main clip",
     [] {
         peru::P<PlayItem> item = playItem("00000", 0);
         item->is_multi_angle = true;
         peru::P<PlayItemAngle> angle = peru::newObject<PlayItemAngle>();
         angle->Clip_Information_file_name = "00001";
         // The list holds only the additional angles. The count written is one higher, 02, and the
         // block adds 2 bytes and one 10-byte angle to the 50 of the plain item.
         item->PlayItemAngles->angles.push_back(angle);
         return peru::P<IBlurayStruct>(item);
     },
     50 + 12, 34, "02 00 30 30 30 30 31 4D 32 54 53 00"},
    {"playlist: mark item",
     [] { return peru::P<IBlurayStruct>(entryMark(kPresentationStart)); }, 14, 0,
     "00 01 00 00 01 9B FC C0 FF FF 00 00 00 00"},
    {"clip: ClipInfo is 180 bytes", mainMovieClip, -1, 40, "00 00 00 B0 00 00 01 01"},
    {"clip: SequenceInfo starts at 0xDC", mainMovieClip, -1, 8,
     "00 00 00 DC 00 00 00 E2 00 00 00 E8 00 00 00 EC 00 00 00 00"},
    {"clip: TS type info block", mainMovieClip, -1, 40 + 148,
     "00 1E 80 48 44 4D 56 00 00 00 00 00 00 00 00 00"},
    {"clip: SequenceInfo with one ATC and one STC sequence is 26 bytes", oneSequence, 26, 0,
     "00 00 00 16 00 01 00 00 00 00 01 00"},
    {"clip: ProgramInfo with one video stream is 38 bytes",
     [] {
         peru::P<ProgramInfo> info = peru::newObject<ProgramInfo>();
         peru::P<ProgramInfoSequence> sequence = peru::newObject<ProgramInfoSequence>();
         sequence->program_map_PID = 0x0100;
         peru::P<ProgramInfoSequenceStream> stream = codedStream(kClipVideoPid, sct_mpeg2);
         // The 22-byte coding follows the two-byte PID. With 2 bytes of block head and 8 of
         // sequence head that is 34 = 0x22, plus 4 for the length field.
         stream->StreamCodingInfo = mpeg2Coding();
         sequence->streams.push_back(stream);
         info->sequences.push_back(sequence);
         return peru::P<IBlurayStruct>(info);
     },
     38, 0, "00 00 00 22 00 01 00 00 00 00 01 00 01 00 10 11 15"},
    {"clip: MPEG-2 1080i coding info", mpeg2Coding, 22, 0,
     "15 02 44 30 00 00 30 30 30 30 30 30 30 30 30 30 30 30 00 00 00 00"},
    {"clip: LPCM coding info",
     [] {
         peru::P<StreamCodingInfo> coding = peru::newObject<StreamCodingInfo>();
         coding->stream_coding_type = sct_hdmv_lpcm_primary;
         coding->audio_presentation_type = apt_stereo;
         // Stereo is 3 and 48 kHz is 1, packed as 0x31. No language is set, and the bytes after it
         // are "und".
         coding->sampling_frequency = sf_48khz;
         return peru::P<IBlurayStruct>(coding);
     },
     22, 0, "15 80 31 75 6E 64"},
    {"clip: an undefined CPI is a zero length",
     [] { return peru::P<IBlurayStruct>(peru::newObject<CPI>()); }, 4, 0, "00 00 00 00"},
    {"EP map: one stream, 2 coarse and 3 fine entries", mapWithTwoCoarseThreeFine, 46, 0,
     "00 01 10 11 00 04 00 08 00 03 00 00 00 0E 00 00 00 14"},
    {"EP map: fine entry fields",
     [] {
         peru::P<EP_fine> fine = peru::newObject<EP_fine>();
         fine->is_angle_change_point = true;
         fine->I_end_position_offset = 2;
         fine->PTS_EP_fine = 0x7FF;
         // The four fields fill 32 bits with 1, 3, 11 and 17 bits: 1 << 31 | 2 << 28 | 0x7FF << 17
         // | 0x1ABCD is 0xAFFFABCD. The top bit of the packet number thus shares a byte with the
         // time.
         fine->SPN_EP_fine = 0x1ABCD;
         return peru::P<IBlurayStruct>(fine);
     },
     4, 0, "AF FF AB CD"},
};

// Builds, serialises and compares each row. The size is checked first and does not stop the row,
// so one run can report both a wrong size and wrong bytes.
TEST(GoldenBytesTest, LayoutsMatchTheHandWorkedBytes) {
    for (const SGoldenCase& golden : kCases) {
        SCOPED_TRACE(golden.what);
        const std::string bytes = bytesOf(*golden.make());
        const std::string expected = hexBytes(golden.hex);
        if (golden.size >= 0) {
            EXPECT_EQ(size_t(golden.size), bytes.size());
        }
        // An offset of -1 places the expected bytes at the very end: for 58 bytes of output and 12
        // expected ones the comparison starts at 46.
        const size_t offset =
            golden.offset >= 0 ? size_t(golden.offset) : bytes.size() - expected.size();
        // For a row with a fixed offset this turns an output that is too short into a test failure
        // before substr could throw. It ends the whole test, so later rows are not run.
        ASSERT_LE(offset + expected.size(), bytes.size());
        // Compares std::string values, so zero bytes count like any others; a C string comparison
        // would stop at the first one.
        EXPECT_EQ(expected, bytes.substr(offset, expected.size()));
    }
}

}  // namespace
}  // namespace golden_bytes_test
