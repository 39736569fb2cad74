// Playlists and clip information files: round trips of every optional part,
// the writers' refusals, the readers' refusals of bad bytes, truncated and
// crafted files, and the XML dump's fixed names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/sample_clips.h"
#include "brm/structs/struct_bytes.h"
#include "peru/stream_error.h"

namespace playlist_clip_test {
namespace {

using namespace brm_test;

// Forty key frames, half a second apart (45000 ticks of 90 kHz), start at 54000000, which is twice
// kPresentationStart. The third value of each grows by 4000, so it passes 131072, the range of 17
// bits, between i = 32 (128020) and i = 33 (132020). The tests that expect 38 fine entries and a
// last index of 37 rest on these numbers, so a change here moves them too.
ffmpeg05_meta::CFfmpeg05Metadata sampleMetadata() {
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    metadata.setValues(6000000, 54000000 + 90000 * 200, 40000, 40000, 720, 576, 48000, 2, 25, 1);
    for (int64_t i = 0; i < 40; ++i)
        metadata.addKeyframe({54000000 + i * 45000, i * 12, 20 + i * 4000, 90 + i % 7});
    return metadata;
}

// The names passed in have five characters, the length the PlayItem writer insists on. The codec
// identifier keeps the value newObject gave it.
peru::P<PlayItemAngle> clipEntry(const char* name) {
    peru::P<PlayItemAngle> entry = peru::newObject<PlayItemAngle>();
    entry->Clip_Information_file_name = name;
    entry->ref_to_STC_id = 1;
    return entry;
}

// The item's own clip is "00007" in both forms; with multiClip on, two more clips are listed
// besides it. The sync time is left unset, since a primary audio sub-path with one is refused.
peru::P<SubPlayItem> subPlayItem(bool multiClip) {
    peru::P<SubPlayItem> item = peru::newObject<SubPlayItem>();
    item->Clip_Information_file_name = "00007";
    item->sp_connection_condition = cco_seamless_connection;
    item->SubPlayItem_IN_time = 100;
    item->SubPlayItem_OUT_time = 900;
    item->is_multi_Clip_entries = multiClip;
    if (multiClip)
        item->angles = {clipEntry("00008"), clipEntry("00009")};
    return item;
}

// Nothing is checked here: a type of -1 or a forbidden repeat flag goes straight through, which
// lets the refusal cases build paths that only the writer rejects. The items are taken by value
// and moved, so callers can pass a braced list.
peru::P<SubPath> subPath(int32_t type, bool repeat, std::vector<peru::P<SubPlayItem>> items) {
    peru::P<SubPath> path = peru::newObject<SubPath>();
    path->SubPath_type = type;
    path->is_repeat_SubPath = repeat;
    path->SubPlayItems = std::move(items);
    return path;
}

/// A playlist with every optional part: angles, every kind of stream,
/// sub-paths of each type, a playback count and mask bits.
peru::P<PlayListBdmv> fullPlayList() {
    // The two chapters give four marks in all: start, 10.5 s, 60 s and end.
    // ReadsTheOptionalPartsBack counts them and checks the second one.
    peru::P<PlayListBdmv> playList = playListFromMetadata(sampleMetadata(), "00000", {10.5, 60});
    playList->AppInfoPlayList->PlayList_playback_type = ppt_random_playback;
    playList->AppInfoPlayList->playback_count = 3;
    // The value sets bits 31, 29 and 0, so both ends of the 32-bit word are exercised.
    playList->AppInfoPlayList->UO_mask_table->words[0] = 0xA0000001;  // a bit without a name, chapter search, the last one
    playList->AppInfoPlayList->audio_mix_app_flag = true;
    PlayItem& item = *playList->PlayList->PlayItems[0];
    item.is_multi_angle = true;
    item.PlayItemAngles->is_seamless_angle_change = true;
    // These two come on top of the play item's own clip. The stored count includes that clip, so
    // it is 3 for two entries, and reading has to give 2 again.
    item.PlayItemAngles->angles = {clipEntry("00001"), clipEntry("00002")};
    item.still_mode = 1;
    item.still_time = 30;
    STN_table& table = *item.STN_table;
    peru::P<STN_tableStream> pg = tableStream(0x1200, sct_presentation_graphics);
    pg->Stream_attributes->PG_language_code = "deu";
    peru::P<STN_tableStream> ig = tableStream(0x1400, sct_interactive_graphics);
    ig->Stream_attributes->IG_language_code = "fra";
    // Unlike the entry tableStream prepares, this one names its stream through a sub-path: path
    // id, clip entry id and the PID within that clip. The text subtitle entry below uses the other
    // sub-path type and sets only the path id.
    ig->Stream_entry->type = set_elementary_subpath_23456;
    ig->Stream_entry->ref_to_SubPath_id = 1;
    ig->Stream_entry->ref_to_subClip_entry_id = 2;
    ig->Stream_entry->ref_to_stream_PID_of_subClip = 0x1401;
    peru::P<STN_tableStream> text = tableStream(0x1800, sct_text_subtitle);
    text->Stream_entry->type = set_elementary_subpath_7;
    text->Stream_entry->ref_to_SubPath_id = 3;
    text->Stream_attributes->character_code = cc_utf8;
    text->Stream_attributes->textST_language_code = "eng";
    // Presentation graphics and text subtitles share one list, so this list holds both a stream of
    // the main clip and one reached through a sub-path.
    table.PG_textST_streams = {pg, text};
    table.IG_streams = {ig};
    peru::P<STN_tableStream_comb_info_secondary_audio> audio =
        peru::newObject<STN_tableStream_comb_info_secondary_audio>();
    // The secondary streams have a type of their own, so entry and attributes are taken over part
    // by part from ready-made streams. Each lpcmStream call builds a new object; the two parts
    // come from different ones.
    audio->Stream_entry = lpcmStream(apt_mono)->Stream_entry;
    audio->Stream_attributes = lpcmStream(apt_mono)->Stream_attributes;
    audio->primary_audio_stream_id_ref = {1};
    table.secondary_audio_streams = {audio};
    peru::P<STN_tableStream_comb_info_secondary_video> video =
        peru::newObject<STN_tableStream_comb_info_secondary_video>();
    video->Stream_entry = mpeg2Stream(vf_576i, fr_25)->Stream_entry;
    video->Stream_attributes = mpeg2Stream(vf_576i, fr_25)->Stream_attributes;
    // The two id lists differ in length and content, so a reader that mixed them up would change
    // the bytes written back, or lose the 7 checked later.
    video->secondary_audio_stream_id_ref = {1, 2};
    video->PiP_PG_textST_stream_id_ref = {7};
    table.secondary_video_streams = {video};
    std::vector<peru::P<SubPath>>& paths = playList->PlayList->SubPaths;
    // The paths stay within rules that the refusal cases below break: the text subtitle path has a
    // single item and the in-mux path does not repeat. ReadsTheOptionalPartsBack takes the
    // multi-clip item from index 1 and expects six paths, so a new one belongs at the end and
    // raises that count.
    paths.push_back(subPath(spt_primary_audio, true, {subPlayItem(false)}));
    paths.push_back(subPath(spt_interactive_graphics, false, {subPlayItem(true)}));
    paths.push_back(subPath(spt_text_subtitle, false, {subPlayItem(true)}));
    paths.push_back(subPath(spt_out_of_mux_synchronous, false,
                            {subPlayItem(false), subPlayItem(false)}));
    paths.push_back(subPath(spt_out_of_mux_asynchronous, false, {subPlayItem(false)}));
    paths.push_back(subPath(spt_in_mux_synchronous, false, {subPlayItem(false)}));
    return playList;
}

/// A clip with an EP map, ATC deltas, font files and streams of every class.
peru::P<ClipClpi> fullClip() {
    peru::P<ClipClpi> clip = clipFromMetadata(sampleMetadata());
    ClipInfo& info = *clip->ClipInfo;
    info.application_type = at_sub_text_subtitle;
    info.is_ATC_delta = true;
    for (const char* name : {"00003", "00004"}) {
        peru::P<ATC_delta_entry> delta = peru::newObject<ATC_delta_entry>();
        delta->ATC_delta = 12345;
        // Each delta needs this name; the writer refuses an entry that has none.
        delta->following_Clip_Information_file_name = name;
        info.ATC_delta_entries.push_back(delta);
    }
    info.font_files = {"00010", "00011"};
    // The program already holds video at index 0 and audio at 1, so the three streams added here
    // land at 2, 3 and 4. The read-back test looks for the text stream's ISRC at index 4.
    std::vector<peru::P<ProgramInfoSequenceStream>>& streams =
        clip->ProgramInfo->sequences[0]->streams;
    streams.push_back(codedStream(0x1200, sct_presentation_graphics));
    streams.push_back(codedStream(0x1400, sct_interactive_graphics));
    peru::P<ProgramInfoSequenceStream> text = codedStream(0x1800, sct_text_subtitle);
    text->StreamCodingInfo->character_code = cc_big5;
    text->StreamCodingInfo->ISRC->recording_number = "12345";
    streams.push_back(text);
    return clip;
}

// Comparing bytes instead of fields catches any written value that the reader drops or changes. A
// value that writer and reader both ignore would still pass; the next test looks at single fields.
TEST(PlayListClipTest, WriteReadWriteGivesTheSameBytes) {
    peru::P<PlayListBdmv> plain = playListFromMetadata(sampleMetadata(), "00000");
    peru::P<ClipClpi> plainClip = clipFromMetadata(sampleMetadata());
    // Each entry is a factory, so the full files are built only when their turn comes. The plain
    // ones are captured by reference and must therefore outlive the loop.
    const std::pair<const char*, std::function<peru::P<IBlurayStruct>()>> files[] = {
        {"plain playlist", [&] { return peru::P<IBlurayStruct>(plain); }},
        {"full playlist", [] { return peru::P<IBlurayStruct>(fullPlayList()); }},
        {"plain clip", [&] { return peru::P<IBlurayStruct>(plainClip); }},
        {"full clip", [] { return peru::P<IBlurayStruct>(fullClip()); }},
    };
    for (const auto& [what, make] : files) {
        SCOPED_TRACE(what);
        // The temporary that make() returns lives until the end of this statement, long enough for
        // bytesOf to finish with it.
        const std::string bytes = bytesOf(*make());
        peru::P<IBlurayStruct> read;
        if (bytes.compare(0, 4, "MPLS") == 0)
            read = peru::newObject<PlayListBdmv>();
        else
            read = peru::newObject<ClipClpi>();
        // readFrom returns how many bytes were consumed, so this fails if the reader stops short
        // of the end of the file.
        EXPECT_EQ(int64_t(bytes.size()), readFrom(*read, bytes));
        EXPECT_EQ(bytes, bytesOf(*read));
    }
}

TEST(PlayListClipTest, ReadsTheOptionalPartsBack) {
    peru::P<PlayListBdmv> playList = peru::newObject<PlayListBdmv>();
    readFrom(*playList, bytesOf(*fullPlayList()));
    const PlayItem& item = *playList->PlayList->PlayItems[0];
    ASSERT_EQ(2u, item.PlayItemAngles->angles.size());
    EXPECT_EQ(peru::String("00002"), item.PlayItemAngles->angles[1]->Clip_Information_file_name);
    EXPECT_EQ(30, item.still_time);
    EXPECT_EQ(3, playList->AppInfoPlayList->playback_count);
    ASSERT_EQ(6u, playList->PlayList->SubPaths.size());
    // Index 1 is the interactive graphics path, whose only item was made with multiClip on.
    const SubPlayItem& multi = *playList->PlayList->SubPaths[1]->SubPlayItems[0];
    ASSERT_EQ(2u, multi.angles.size());
    EXPECT_EQ(peru::String("00009"), multi.angles[1]->Clip_Information_file_name);
    EXPECT_EQ(std::vector<uint8_t>{7},
              item.STN_table->secondary_video_streams[0]->PiP_PG_textST_stream_id_ref);
    EXPECT_EQ(peru::String("fra"), item.STN_table->IG_streams[0]->Stream_attributes->IG_language_code);
    ASSERT_EQ(4u, playList->PlayListMark->marks.size());
    // The first chapter: 10.5 s at 45000 ticks is 472500 after the start, or 27472500. Index 0 is
    // the mark at the start itself.
    EXPECT_EQ(kPresentationStart + 472500, playList->PlayListMark->marks[1]->mark_time_stamp);

    peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
    readFrom(*clip, bytesOf(*fullClip()));
    EXPECT_EQ(2u, clip->ClipInfo->ATC_delta_entries.size());
    EXPECT_EQ(std::vector<peru::String>({"00010", "00011"}), clip->ClipInfo->font_files);
    EXPECT_EQ(peru::String("12345"),
              clip->ProgramInfo->sequences[0]->streams[4]->StreamCodingInfo->ISRC->recording_number);
    // Two key frames whose 17-bit fine SPN wraps inside a coarse period are dropped.
    EXPECT_EQ(38u, clip->CPI->EP_map->streams[0]->fines.size());
}

// Each case starts from a file that can be written, spoils it and expects one exact error. An
// undefined value or a broken rule gives "Struct error"; a count too large for its field gives
// "invalid cast" with the field's width in the text, except for the graphics streams, whose limit
// has a message of its own.
TEST(PlayListClipTest, WritersRefuseWhatAPlayerCannotUse) {
    // The first member only labels a failure in the test log; the last two are compared with the
    // exception's type and message.
    struct SWriteError {
        const char* what;
        std::function<peru::P<IBlurayStruct>()> make;
        const char* type;
        const char* text;
    };
    // Returns a factory instead of a playlist, so each case gets a new one and no damage carries
    // over to the next. The inner lambda copies spoil, because the parameter is gone by the time
    // the factory runs.
    auto playListWith = [](std::function<void(PlayListBdmv&)> spoil) {
        return [spoil] {
            peru::P<PlayListBdmv> playList = playListFromMetadata(sampleMetadata(), "00000");
            spoil(*playList);
            return peru::P<IBlurayStruct>(playList);
        };
    };
    auto clipWith = [](std::function<void(ClipClpi&)> spoil) {
        return [spoil] {
            peru::P<ClipClpi> clip = clipFromMetadata(sampleMetadata());
            spoil(*clip);
            return peru::P<IBlurayStruct>(clip);
        };
    };
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the cases would spoil that instead of the playlist.
    auto item = [](PlayListBdmv& p) -> PlayItem& { return *p.PlayList->PlayItems[0]; };
    // clipFromMetadata puts the video stream at index 0 and the audio stream at index 1; this
    // accessor and the next depend on that order.
    auto video = [](ClipClpi& c) -> StreamCodingInfo& {
        return *c.ProgramInfo->sequences[0]->streams[0]->StreamCodingInfo;
    };
    auto audio = [](ClipClpi& c) -> StreamCodingInfo& {
        return *c.ProgramInfo->sequences[0]->streams[1]->StreamCodingInfo;
    };
    // Sub-path errors tell the broken rule only by a number inside the text (151, 167, 194, 227).
    // The whole text is compared, so these numbers have to stay the same even when the writer's
    // source moves.
    const SWriteError cases[] = {
        {"playback type",
         playListWith([](PlayListBdmv& p) { p.AppInfoPlayList->PlayList_playback_type = -1; }),
         "Struct error", "AppInfoPlayList: PlayList_playback_type is undefined."},
        {"connection condition",
         playListWith([&](PlayListBdmv& p) { item(p).connection_condition = -1; }),
         "Struct error", "PlayItem: connection_condition is undefined"},
        {"mark type", playListWith([](PlayListBdmv& p) { p.PlayListMark->marks[0]->mark_type = -1; }),
         "Struct error", "PlayListMarkItem: mark_type is undefined"},
        {"65536 marks",
         playListWith([](PlayListBdmv& p) {
             p.PlayListMark->marks.assign(65536, p.PlayListMark->marks[0]);
         }),
         "invalid cast", "invalid cast from uint32 to uint16"},
        {"stream entry type",
         playListWith([&](PlayListBdmv& p) {
             item(p).STN_table->primary_video_streams[0]->Stream_entry->type = -1;
         }),
         "Struct error", "Stream_entry: type is undefined"},
        {"stream entry type 4",
         playListWith([&](PlayListBdmv& p) {
             // A type of -1 is reported as undefined; 4 is a set value that matches no known type,
             // and it gets a different message.
             item(p).STN_table->primary_video_streams[0]->Stream_entry->type = 4;
         }),
         "Struct error", "Stream_entry: unknown field in type"},
        {"511 graphics streams",
         playListWith([&](PlayListBdmv& p) {
             // The list is filled with LPCM streams. The next test writes 510 of the same without
             // an error, so the count alone decides here.
             item(p).STN_table->PG_textST_streams.assign(511, lpcmStream(apt_stereo));
         }),
         "Struct error", "STN_table m_aPGTextSTStream-table contains to much entries"},
        {"256 audio streams",
         playListWith([&](PlayListBdmv& p) {
             // An 8-bit count ends at 255, so 256 is the first size that fails.
             item(p).STN_table->primary_audio_streams.assign(256, lpcmStream(apt_stereo));
         }),
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"255 angles and the main clip",
         playListWith([&](PlayListBdmv& p) {
             // The writer counts the main clip too: 255 + 1 = 256 no longer fits in 8 bits, though
             // the vector itself has only 255 entries.
             item(p).is_multi_angle = true;
             item(p).PlayItemAngles->angles.assign(255, clipEntry("00001"));
         }),
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"sub-path without a type",
         playListWith([](PlayListBdmv& p) {
             p.PlayList->SubPaths.push_back(subPath(-1, false, {subPlayItem(false)}));
         }),
         "Struct error", "SubPath validationerror in line 151"},
        {"text subtitle sub-path with two items",
         playListWith([](PlayListBdmv& p) {
             p.PlayList->SubPaths.push_back(
                 subPath(spt_text_subtitle, false, {subPlayItem(false), subPlayItem(false)}));
         }),
         "Struct error", "SubPath validationerror in line 194"},
        {"primary audio sub-path with a sync time",
         playListWith([](PlayListBdmv& p) {
             // fullPlayList writes a primary audio path with the same item but no sync time. Here
             // even the small value 1 has to be refused.
             peru::P<SubPlayItem> synced = subPlayItem(false);
             synced->sync_start_PTS_of_PlayItem = 1;
             p.PlayList->SubPaths.push_back(subPath(spt_primary_audio, false, {synced}));
         }),
         "Struct error", "SubPath validationerror in line 167"},
        {"repeated in-mux sub-path",
         playListWith([](PlayListBdmv& p) {
             p.PlayList->SubPaths.push_back(subPath(spt_in_mux_synchronous, true, {}));
         }),
         "Struct error", "SubPath validationerror in line 227"},
        {"short clip name",
         playListWith([&](PlayListBdmv& p) { item(p).Clip_Information_file_name = "0"; }),
         "Struct error", "PlayItem Clip_Information_file_name length != 5"},
        {"application type", clipWith([](ClipClpi& c) { c.ClipInfo->application_type = -1; }),
         "Struct error", "ClipInfo: application_type undefined"},
        {"ATC delta without a following clip",
         clipWith([](ClipClpi& c) {
             c.ClipInfo->is_ATC_delta = true;
             // The entry stays as newObject made it, so its clip name counts as uninitialized.
             c.ClipInfo->ATC_delta_entries.push_back(peru::newObject<ATC_delta_entry>());
         }),
         "Struct error", "ATC_delta_entry: following_Clip_Information_file_name is uninitialized"},
        {"coding type", clipWith([&](ClipClpi& c) { video(c).stream_coding_type = -1; }),
         "Struct error", "StreamCodingInfo::write undefined stream_coding_type"},
        {"video format of height 1088",
         clipWith([&](ClipClpi& c) { video(c).video_format = videoFormatOfHeight(1088); }),
         "Struct error", "StreamCodingInfo::write undefined video_format"},
        {"aspect ratio", clipWith([&](ClipClpi& c) { video(c).aspect_ratio = -1; }),
         "Struct error", "StreamCodingInfo::write undefined aspect_ratio"},
        {"sampling frequency", clipWith([&](ClipClpi& c) { audio(c).sampling_frequency = -1; }),
         "Struct error", "StreamCodingInfo::write undefined sampling_frquency"},
        {"256 program streams",
         clipWith([](ClipClpi& c) {
             c.ProgramInfo->sequences[0]->streams.assign(256, c.ProgramInfo->sequences[0]->streams[0]);
         }),
         "invalid cast", "invalid cast from uint32 to uint8"},
        {"EP stream type",
         clipWith([](ClipClpi& c) { c.CPI->EP_map->streams[0]->EP_stream_type = -1; }),
         "Struct error", "EP_map: EP_stream_type is undefined"},
        {"65536 coarse entries",
         clipWith([](ClipClpi& c) {
             auto& coarses = c.CPI->EP_map->streams[0]->coarses;
             coarses.assign(65536, coarses[0]);
         }),
         "invalid cast", "invalid cast from uint32 to uint16"},
        {"262144 fine entries",
         clipWith([](ClipClpi& c) {
             auto& fines = c.CPI->EP_map->streams[0]->fines;
             fines.assign(262144, fines[0]);
         }),
         "invalid cast", "invalid cast from uint32 to uint18"},
        {"256 EP streams",
         clipWith([](ClipClpi& c) {
             c.CPI->EP_map->streams.assign(256, c.CPI->EP_map->streams[0]);
         }),
         "invalid cast", "invalid cast from uint32 to uint8"},
    };
    for (const SWriteError& bad : cases) {
        SCOPED_TRACE(bad.what);
        peru::P<IBlurayStruct> file = bad.make();
        std::string text;
        // The roots build every part in memory first: nothing reaches the file.
        EXPECT_EQ("", bytesBeforeError(*file, text));
        EXPECT_EQ(bad.text, text);
        // The check above yields only the message, so the file is written a second time to get at
        // the exception's type. Both kinds of error arrive as CBlurayStructException and differ in
        // getType().
        try {
            bytesOf(*file);
        } catch (const CBlurayStructException& error) {
            EXPECT_EQ(peru::String(bad.type), error.getType());
        }
    }
}

// The accepted side of the limits above: 65535 marks against 65536, 510 graphics streams against
// 511, 262143 fine entries against 262144 (2 to the power of 18), and 254 angles against 255,
// because the main clip brings the 8-bit count to 255.
TEST(PlayListClipTest, WritersKeepTheLimitsThemselves) {
    peru::P<ClipClpi> clip = clipFromMetadata(sampleMetadata());
    EP_map_for_one_stream_PID& stream = *clip->CPI->EP_map->streams[0];
    stream.coarses.assign(8192, stream.coarses[0]);
    stream.fines.assign(262143, stream.fines[0]);
    peru::P<ClipClpi> read = peru::newObject<ClipClpi>();
    readFrom(*read, bytesOf(*clip));
    const EP_map_for_one_stream_PID& back = *read->CPI->EP_map->streams[0];
    // The stream type and both entry counts are packed into one run of bits after the PID. With
    // the fine count at its maximum, a spill into the neighbouring fields would show up in these
    // checks.
    EXPECT_EQ(0x1011, back.stream_PID);
    EXPECT_EQ(epst_video1, back.EP_stream_type);
    EXPECT_EQ(8192u, back.coarses.size());
    EXPECT_EQ(262143u, back.fines.size());

    peru::P<PlayListBdmv> playList = playListFromMetadata(sampleMetadata(), "00000");
    playList->PlayListMark->marks.assign(65535, playList->PlayListMark->marks[0]);
    PlayItem& item = *playList->PlayList->PlayItems[0];
    item.STN_table->PG_textST_streams.assign(510, lpcmStream(apt_stereo));
    item.is_multi_angle = true;
    item.PlayItemAngles->angles.assign(254, clipEntry("00001"));
    peru::P<PlayListBdmv> readList = peru::newObject<PlayListBdmv>();
    readFrom(*readList, bytesOf(*playList));
    EXPECT_EQ(65535u, readList->PlayListMark->marks.size());
    EXPECT_EQ(510u, readList->PlayList->PlayItems[0]->STN_table->PG_textST_streams.size());
    EXPECT_EQ(254u, readList->PlayList->PlayItems[0]->PlayItemAngles->angles.size());
}

/// Bytes of `make()` with `bytes` put at `at`.
std::string spoiled(const std::string& clean, size_t at, const std::string& bytes) {
    // The new bytes replace the same number of old ones, so nothing behind them moves and the
    // section addresses still fit. The position has to leave room for all the new bytes; too near
    // the end, the file would grow.
    std::string result = clean;
    result.replace(at, bytes.size(), bytes);
    return result;
}

TEST(PlayListClipTest, ReadersRefuseBadBytesWithExactMessages) {
    const std::string playList = bytesOf(*playListFromMetadata(sampleMetadata(), "00000"));
    const std::string clip = bytesOf(*clipFromMetadata(sampleMetadata()));
    // The header stores the start of each section as a 32-bit word, so the section offsets follow
    // the written file instead of being fixed here.
    const uint32_t playListStart = wordAt(playList, 8);
    const uint32_t markStart = wordAt(playList, 12);
    // Ten bytes of list header come before the first play item, and 34 bytes of the item come
    // before its stream table. Within the item, the codec identifier sits at 7 and the connection
    // condition at 12.
    const size_t item = playListStart + 10;
    const size_t stn = item + 34;
    const uint32_t sequenceStart = wordAt(clip, 8);
    const uint32_t programStart = wordAt(clip, 12);
    const uint32_t cpiStart = wordAt(clip, 16);
    const uint32_t clipMarkStart = wordAt(clip, 20);
    // Six bytes of section header, eight of program header and two of PID lead to the video coding
    // block. The audio block follows 22 bytes later, plus two for its own PID.
    const size_t videoCoding = programStart + 6 + 8 + 2;
    const size_t audioCoding = videoCoding + 22 + 2;
    // The six bytes skipped are the section's length word and the CPI type, whose low byte is
    // changed at cpiStart + 5 in one of the cases.
    const size_t map = cpiStart + 6;
    struct SReadError {
        const char* what;
        // A std::string, since files and patches contain zero bytes. A single zero is built with a
        // count of 1, because a literal holding just that character would convert to an empty
        // string and change nothing.
        std::string bytes;
        const char* text;
    };
    // Some values share a byte, so the patch has to keep the good half: 0x75 in the video block
    // keeps format 7 and makes the frame rate 5, and 0x21 in the audio block sets presentation 2
    // and keeps frequency 1. EP stream type 2 is written as 0x08, because the two bits below the
    // type belong to the coarse count.
    const SReadError cases[] = {
        {"playlist type", spoiled(playList, 0, "MPLX"), "PlayListBdmv unknown type_indicator"},
        {"playlist version", spoiled(playList, 4, "0100"), "PlayListBdmv unknown version_number"},
        {"playback type 4", spoiled(playList, 45, "\x04"),
         "AppInfoPlayList: Can't determine the PlayList playback type"},
        {"play item codec", spoiled(playList, item + 7, "M2TX"),
         "PlayItem: unknown Clip_codec_identifier"},
        {"connection condition 2", spoiled(playList, item + 12, "\x02"),
         "PlayItem: unknown type in connection_condition"},
        {"stream entry type 4", spoiled(playList, stn + 17, "\x04"), "Stream_entry: unknown type"},
        {"stream coding type 0x03", spoiled(playList, stn + 27, "\x03"),
         "Stream_attributes: unknown stream_coding_type"},
        {"video format 0", spoiled(playList, stn + 28, "\x03"),
         "Stream_Attributes: unknown video_format"},
        {"sampling frequency 2", spoiled(playList, stn + 44, "\x32"),
         "Stream_Attributes: unknown sampling_frequency"},
        {"mark type 3", spoiled(playList, markStart + 7, "\x03"),
         "PLayListMarkItem: unknwon mark type"},
        {"clip type", spoiled(clip, 0, "HDMX"), "ClipClpi: unknown type_indicator"},
        {"clip version", spoiled(clip, 4, "0300"), "ClipClpi: unkown version_number"},
        {"clip stream type 2", spoiled(clip, 46, "\x02"), "ClipInfo: undefined Clip_stream_Type"},
        {"application type 0", spoiled(clip, 47, std::string(1, '\0')),
         "ClipInfo: unknown value in application_type"},
        {"validity flags 0x40", spoiled(clip, 40 + 148 + 2, "\x40"),
         "TS_type_info_block: invalid Validity_flags"},
        {"format identifier", spoiled(clip, 40 + 148 + 3, "HDMW"),
         "TS_type_info_block: invalid Format_identifier"},
        {"aspect ratio 1", spoiled(clip, videoCoding + 3, "\x10"),
         "StreamCodingInfo: unknown aspect_ratio"},
        {"frame rate 5", spoiled(clip, videoCoding + 2, "\x75"), "StreamCodingInfo: unknown frame_rate"},
        {"audio presentation 2", spoiled(clip, audioCoding + 2, "\x21"),
         "StreamCodingInfo: unknown audio_presentation_type"},
        {"CPI type 2", spoiled(clip, cpiStart + 5, "\x02"), "CPI: unknown CPI_type"},
        {"EP stream type 2", spoiled(clip, map + 5, "\x08"), "EP_map: invalid EP_stream_type"},
        {"wrong stream start address", spoiled(clip, map + 13, "\x0F"),
         "EP_map: EP_map_for_one_stream_PID_start_Address not valid"},
        {"clip mark length 1", spoiled(clip, clipMarkStart, std::string("\0\0\0\x01", 4)),
         "ClipMark: length field is not zero"},
    };
    // The cases at bytes 46, 47, 190 and 191 use fixed offsets, which hold only while the ClipInfo
    // section keeps its size and the next one starts at 220 (0xDC). A change in that size is
    // reported here.
    EXPECT_EQ(uint32_t(sequenceStart), 0xDCu);
    for (const SReadError& bad : cases) {
        SCOPED_TRACE(bad.what);
        peru::P<IBlurayStruct> read;
        // Only two letters are compared, because the type cases change the fourth: "MPLX" still
        // has to reach the playlist reader and "HDMX" the clip reader.
        if (bad.bytes.compare(0, 2, "MP") == 0)
            read = peru::newObject<PlayListBdmv>();
        else
            read = peru::newObject<ClipClpi>();
        try {
            readFrom(*read, bad.bytes);
            ADD_FAILURE() << "read";
        } catch (const CBlurayStructException& error) {
            // The comparison is letter for letter, so spellings such as "unknwon" and "unkown"
            // belong to the expected text and must match the readers.
            EXPECT_STREQ(bad.text, error.what());
            EXPECT_EQ(peru::String("Struct error"), error.getType());
        }
    }
}

// Every length from 0 to one byte short of the whole file has to end in CEndOfStreamError. Neither
// a short read taken for success nor a structure error will do, even when just the last byte is
// cut off.
TEST(PlayListClipTest, TruncatedFilesEndWithTheStreamsError) {
    for (const std::string& bytes : {bytesOf(*fullPlayList()), bytesOf(*fullClip())}) {
        for (size_t length = 0; length < bytes.size(); ++length) {
            SCOPED_TRACE(length);
            peru::P<IBlurayStruct> read;
            // The class is chosen from the complete bytes, as a prefix shorter than four has no
            // full type indicator to look at.
            if (bytes.compare(0, 4, "MPLS") == 0)
                read = peru::newObject<PlayListBdmv>();
            else
                read = peru::newObject<ClipClpi>();
            EXPECT_THROW(readFrom(*read, bytes.substr(0, length)), peru::CEndOfStreamError);
        }
    }
}

TEST(PlayListClipTest, ACraftedEpCountEndsAtTheStreamsEnd) {
    // One stream announcing 65535 coarse and 262143 fine entries, and no entries.
    const std::string cpi = hexBytes(
        "00 00 00 1A 00 01 00 01 10 11 00 07 FF FF FF FF 00 00 00 0E 00 00 00 00");
    // After the PID 10 11, the bytes 00 07 FF FF FF FF hold, from the top, 10 unused bits, the
    // 4-bit type 1, the 16-bit coarse count and the 18-bit fine count. The address 0E is 14: 2
    // bytes of map header and 12 for the one stream.
    peru::P<CPI> read = peru::newObject<CPI>();
    EXPECT_THROW(readFrom(*read, cpi), peru::CEndOfStreamError);
    // The list may grow only as entries are really read. If it were sized from the announced count
    // first, 65535 entries would be left here after the failed read.
    EXPECT_TRUE(read->EP_map->streams[0]->coarses.empty());
}

TEST(PlayListClipTest, ReadsWhatOthersWrite) {
    // A fine word with every offset bit set.
    peru::P<EP_fine> fine = peru::newObject<EP_fine>();
    readFrom(*fine, hexBytes("70 00 00 00"));
    // 0x70 leaves the top bit clear and sets the next three, which hold the offset: binary 111 is
    // 7.
    EXPECT_EQ(7, fine->I_end_position_offset);
    // An angle clip entry keeps a codec identifier other than "M2TS".
    peru::P<PlayItemAngle> angle = peru::newObject<PlayItemAngle>();
    // Ten bytes make one entry: five of name, four of codec identifier and one for the STC id.
    readFrom(*angle, "00001ABCD\x01");
    EXPECT_EQ(peru::String("ABCD"), angle->Clip_codec_identifier);
    // Angle counts include the main clip: 2 is one entry, 0 is none.
    peru::P<PlayItemAngles> angles = peru::newObject<PlayItemAngles>();
    // Two bytes of count and flags plus one entry of ten make 12. The flag byte 03 turns on both
    // flags checked below.
    EXPECT_EQ(12, readFrom(*angles, hexBytes("02 03") + "00001M2TS" + std::string(1, '\0')));
    EXPECT_EQ(1u, angles->angles.size());
    EXPECT_TRUE(angles->is_different_audios && angles->is_seamless_angle_change);
    peru::P<PlayItemAngles> none = peru::newObject<PlayItemAngles>();
    // Taking the main clip off a count of 0 must not wrap round to a huge number of entries; only
    // the two header bytes are consumed.
    EXPECT_EQ(2, readFrom(*none, hexBytes("00 00")));
    EXPECT_TRUE(none->angles.empty());
    // Extension data announced by the file is skipped by its length.
    std::string playList = bytesOf(*playListFromMetadata(sampleMetadata(), "00000"));
    // The block goes at the old end of the file, so its address is the size before anything is
    // appended. Only the two low bytes are filled in, the higher one first, which is enough while
    // the playlist is smaller than 65536 bytes.
    std::string address = hexBytes("00 00 00 00");
    address[2] = char(playList.size() >> 8);
    address[3] = char(playList.size());
    playList = spoiled(playList, 16, address);
    // A length word of 8 and eight bytes of content. The check below shows that all 12 are
    // consumed.
    playList += hexBytes("00 00 00 08 01 02 03 04 05 06 07 08");
    peru::P<PlayListBdmv> read = peru::newObject<PlayListBdmv>();
    EXPECT_EQ(int64_t(playList.size()), readFrom(*read, playList));
    // A text subtitle coding written with an undefined character code does not read back.
    peru::P<StreamCodingInfo> text = peru::newObject<StreamCodingInfo>();
    // Only the coding type is set. The writer lets the undefined character code through as 0xFF,
    // in byte 2 after length and type, and the refusal comes from the reader.
    text->stream_coding_type = sct_text_subtitle;
    const std::string textBytes = bytesOf(*text);
    EXPECT_EQ(char(0xFF), textBytes[2]);
    peru::P<StreamCodingInfo> textRead = peru::newObject<StreamCodingInfo>();
    try {
        readFrom(*textRead, textBytes);
        ADD_FAILURE() << "read";
    } catch (const CBlurayStructException& error) {
        EXPECT_STREQ("StreamCodingInfo: unknown character_code", error.what());
    }
}

// The names are matched as plain text, so spellings such as "random_addess" and "SubPath_typeA"
// have to stay. The language "fra", which fullPlayList gives to the interactive graphics stream,
// is expected under PG_language_code; the presentation graphics stream has "deu".
TEST(PlayListClipTest, XmlDumpKeepsItsNames) {
    const std::string playList = xmlOf(*fullPlayList());
    for (const char* name :
         {"PlayItem_random_addess_flag=\"false\"", "Clip_codec_Identifier=\"M2TS\"",
          "PG_language_code=\"fra\"", "<chapter_search_mask", "<secondary_audio_stream_number_change_mask",
          "playback_count=\"3\"", "<MultiClip>", "<primary_audio_stream_id_ref>",
          "<ref id=\"7\"", "SubPath_typeA=", "still_time=\"30\""})
        EXPECT_NE(std::string::npos, playList.find(name)) << name;
    // A play item without angles still dumps its angle block.
    EXPECT_NE(std::string::npos,
              xmlOf(*playItem("00000", 0)).find("<PlayItemAngles is_different_audios"));
    // Index 37 belongs to the last of the 38 fine entries, counted from 0, so the dump has to
    // reach the end of that list.
    const std::string clip = xmlOf(*fullClip());
    for (const char* name : {"CPI_typeA=", "<EP_fine is_angle_change_point=\"false\"",
                             "index=\"37\"", "<ATC_delta>", "<ISRC country_code=\"00\"",
                             "<ClipMark />", "<ExtensionData />"})
        EXPECT_NE(std::string::npos, clip.find(name)) << name;
    // A CPI without a single stream in its map still has to dump the element.
    EXPECT_NE(std::string::npos, xmlOf(*peru::newObject<CPI>()).find("<EP_map>"));
}

}  // namespace
}  // namespace playlist_clip_test
