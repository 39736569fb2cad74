// End to end: our muxer's M2TS stream of a little over three minutes becomes
// a BDMV folder (clip information and playlists filled from the muxer's
// metadata, navigation files without a menu), and libbluray and FFmpeg play
// it: titles, chapters, first play, clip fields, EP entries and angles.
#include <gtest/gtest.h>

#include <libbluray/clpi_data.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "brm/structs/sample_clips.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "platform/kvr/support/production_graph.h"
#include "platform/kvr/support/test_sources.h"
#include "support/bluray_judge.h"
#include "support/temp_folder.h"
#include "tlm_kvr.h"

namespace {

using namespace brm_test;

// At 25 pictures a second this is 4550 pictures, or 182 seconds, which the title list later shows
// as 00:03:02.
constexpr int kFrames = 182 * 25;  // outside readers list playlists of 180 s and more
// Passed to playlist 00000 only. Playlist 00001 is built without chapters, so the two differ in
// the title listing.
const std::vector<double> kChapters = {60, 120};

void writeFile(const std::string& path, const std::string& bytes) {
    // An output stream does not create missing folders, so the whole parent path has to exist
    // before the file is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The file and its backup copy, as the disc creator writes them.
void writeTwice(const std::string& root, const std::string& name, const IBlurayStruct& part) {
    // Serialised once and written twice, so the backup is byte for byte the same as the main file.
    const std::string bytes = bytesOf(part);
    writeFile(root + "/BDMV/" + name, bytes);
    writeFile(root + "/BDMV/BACKUP/" + name, bytes);
}

/// The disc: its folder, the muxer's metadata and the clip written from it.
struct SDisc {
    lumi_test::CTempFolder folder;
    // Initialised from folder, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    std::string root = folder.path("disc");
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    // Kept after writing so that later checks can compare what is read from disc with the object
    // it was written from.
    peru::P<ClipClpi> clip;
};

/// Encodes the stream through the kvr C interface and writes the BDMV tree
/// the way the disc creator does, without a menu.
void makeDisc(SDisc& disc) {
    const std::string stream = disc.folder.path("00000.m2ts");
    const std::string metadataPath = disc.folder.path("00000-metadata.xml");
    kvr_context context;
    // A failed ASSERT leaves only this function, not the test, so the caller has to ask for fatal
    // failures before it uses the disc.
    ASSERT_EQ(0, kvr_create(&context));
    ASSERT_EQ(0, kvr_loadPluginModule(context, "tlm_ffmpeg05.dll"));
    ASSERT_EQ(0, kvr_loadPluginModule(context, "tlm_m2tsmux.dll"));
    kvrtest::SourceSettings source;
    source.width = 720;
    source.height = 576;
    source.yuv = true;  // the encoder's own format: no conversion of every picture
    source.frames = kFrames;
    kvrtest::registerSources(context, &source);
    kvrtest::ProductionSettings settings;
    settings.format = "mux.m2ts.mpeg2.lpcm";
    settings.output = stream;
    // The muxer is given the metadata path as a URI, while the reader further down takes the plain
    // path of the same file.
    settings.metadataUri = "file://" + metadataPath;
    settings.width = 720;
    settings.height = 576;
    settings.bitrate = 1000000;
    kvr_graph graph = kvrtest::buildProduction(context, settings);
    ASSERT_NE(nullptr, graph);
    ASSERT_TRUE(kvrtest::runGraph(graph, 10000000)) << kvrtest::logText(context);
    // The graph was built in this context, so it is released before the context is destroyed. The
    // metadata is read only after both are gone.
    kvr_release(graph);
    kvr_destroy(context);

    const std::wstring wide(metadataPath.begin(), metadataPath.end());
    ASSERT_TRUE(disc.metadata.read(wide.c_str()));
    disc.clip = clipFromMetadata(disc.metadata);
    writeTwice(disc.root, "CLIPINF/00000.clpi", *disc.clip);
    writeTwice(disc.root, "PLAYLIST/00000.mpls",
               *playListFromMetadata(disc.metadata, "00000", kChapters));
    // A second playlist plays the same clip with one further angle.
    peru::P<PlayListBdmv> angles = playListFromMetadata(disc.metadata, "00000");
    PlayItem& item = *angles->PlayList->PlayItems[0];
    // The flag and the list entry belong together. The play item's own clip counts as the first
    // angle, so one added entry makes two angles.
    item.is_multi_angle = true;
    peru::P<PlayItemAngle> angle = peru::newObject<PlayItemAngle>();
    // The angle names the clip that is already on the disc, so no second stream or clip
    // information file is needed.
    angle->Clip_Information_file_name = "00000";
    item.PlayItemAngles->angles.push_back(angle);
    writeTwice(disc.root, "PLAYLIST/00001.mpls", *angles);
    // The index and the movie objects have to agree: the checks expect one HDMV title, and first
    // play has to end in playlist 0.
    writeTwice(disc.root, "index.bdmv", *noMenuIndex(1));
    writeTwice(disc.root, "MovieObject.bdmv", *noMenuMovieObjects({0}));
    std::filesystem::create_directories(disc.root + "/BDMV/STREAM");
    // A rename suffices because the stream and the disc tree lie in the same temporary folder, and
    // it saves copying the large file. From here on the stream exists only at the new path, which
    // streamBytes reads.
    std::filesystem::rename(stream, disc.root + "/BDMV/STREAM/00000.m2ts");
}

std::string streamBytes(const SDisc& disc) {
    return lumi_test::readBytes(disc.root + "/BDMV/STREAM/00000.m2ts");
}

void checkTheRealMuxersMetadataReads(const SDisc& disc) {
    EXPECT_EQ(576, disc.metadata.getHeight());
    EXPECT_EQ(25u, disc.metadata.getFramerateNum());
    EXPECT_EQ(1u, disc.metadata.getFramerateDen());
    EXPECT_EQ(2, disc.metadata.getChannelCount());
    EXPECT_EQ(6000000, disc.metadata.getTsRecordingRate());
    // An M2TS packet is 192 bytes long, 4 bytes of header and 188 of transport stream, so the file
    // size divided by 192 is the packet count.
    EXPECT_EQ(int64_t(streamBytes(disc).size() / 192), disc.metadata.getStreamPacketCount());
    // Times run on a 90 kHz clock, so a picture at 25 per second lasts 90000 / 25 = 3600 ticks.
    // 4550 pictures make 16380000 ticks, and added to the start of 54000000 the last time is
    // 70380000.
    EXPECT_EQ(54000000 + int64_t(kFrames) * 3600, disc.metadata.getLastPts());
    // More than 300 key frames in 4550 pictures means one about every 15 pictures or closer on
    // average.
    ASSERT_GT(disc.metadata.getKeyframeCount(), 300u);
    EXPECT_EQ(54000000, disc.metadata.getKeyframe(0).pts);
}

void checkTitleListShowsDurationChaptersAndAudio(const SDisc& disc) {
    std::string listing;
    ASSERT_EQ(0, kvrtest::run("bd_list_titles -a -l '" + disc.root + "' 2>&1", &listing));
    // One title per playlist: "duration: 00:03:02 chapters:   4 angles:  1 ... (playlist:
    // 00000.mpls) ..." and on the next line its audio languages.
    const auto title = [&](const char* playlist) {
        std::smatch match;
        // Every gap is matched without crossing a line end, except the one step down to the audio
        // line. Otherwise the duration of one title could be paired with the playlist name of
        // another.
        const std::regex line(std::string("duration: ([0-9:]+) chapters: *([0-9]+) angles: *([0-9]+)"
                                          "[^\\n]*\\(playlist: ") +
                              playlist + "\\)[^\\n]*\\n\\s*AUD: ([a-z ]+)");
        EXPECT_TRUE(std::regex_search(listing, match, line)) << listing;
        // Element 0 is the whole match and is dropped, leaving duration, chapters, angles and
        // languages. Without a match the result has no elements, so begin and end are equal and
        // the vector is empty. The languages keep a trailing blank, since the pattern accepts
        // blanks.
        return std::vector<std::string>(match.begin() + (match.empty() ? 0 : 1), match.end());
    };
    const std::string chapters = std::to_string(kChapters.size() + 2);  // start, chapters, end
    EXPECT_EQ((std::vector<std::string>{"00:03:02", chapters, "1", "und "}), title("00000.mpls"));
    // Without chapters of its own this playlist counts just start and end, hence 2, and the added
    // angle makes the other 2.
    EXPECT_EQ((std::vector<std::string>{"00:03:02", "2", "2", "und "}), title("00001.mpls"));
}

void checkFirstPlayRunsOurMovieObjectsIntoPlaylistZero(const SDisc& disc) {
    const lumi_test::SBlurayDiscInfo info = lumi_test::readBlurayDiscInfo(disc.root);
    ASSERT_TRUE(info.opened);
    EXPECT_TRUE(info.blurayDetected);
    EXPECT_TRUE(info.firstPlaySupported);
    EXPECT_EQ(1u, info.hdmvTitles);
    EXPECT_EQ(0u, info.bdjTitles);
    // This follows the chain from the index through the movie object to a playlist number, so it
    // fails when either navigation file names the wrong target.
    EXPECT_EQ(0, lumi_test::firstPlayedPlaylist(disc.root));
}

void checkLibblurayReadsOurClipInformationFieldByField(const SDisc& disc) {
    // The library allocates the result, and it stays ours until bd_free_clpi at the end.
    clpi_cl* read = bd_read_clpi((disc.root + "/BDMV/CLIPINF/00000.clpi").c_str());
    ASSERT_NE(nullptr, read);
    const ClipClpi& ours = *disc.clip;
    EXPECT_EQ(1, read->clip.clip_stream_type);
    EXPECT_EQ(1, read->clip.application_type);
    // Values that depend on the encoded stream are compared with the clip object in memory, and
    // fixed ones with literals. The first kind shows that writing and reading agree, the second
    // that the content itself is right.
    EXPECT_EQ(ours.ClipInfo->TS_recording_rate, read->clip.ts_recording_rate);
    EXPECT_EQ(ours.ClipInfo->number_of_source_packets, read->clip.num_source_packets);
    EXPECT_EQ(0x80, read->clip.ts_type_info.validity);
    EXPECT_STREQ("HDMV", read->clip.ts_type_info.format_id);
    // The counts are asserted before element 0 is used, because the arrays behind them hold no
    // more than the counts say.
    ASSERT_EQ(1, read->sequence.num_atc_seq);
    ASSERT_EQ(1, read->sequence.atc_seq[0].num_stc_seq);
    const CLPI_STC_SEQ& stc = read->sequence.atc_seq[0].stc_seq[0];
    const SequenceInfoSTC& ourStc = *ours.SequenceInfo->atc_sequences[0]->stc_sequences[0];
    EXPECT_EQ(0x1001, stc.pcr_pid);
    EXPECT_EQ(ourStc.presentation_start_time, stc.presentation_start_time);
    EXPECT_EQ(ourStc.presentation_end_time, stc.presentation_end_time);
    ASSERT_EQ(1, read->program.num_prog);
    const CLPI_PROG& program = read->program.progs[0];
    EXPECT_EQ(0x0100, program.program_map_pid);
    ASSERT_EQ(2, program.num_streams);
    EXPECT_EQ(0x1011, program.streams[0].pid);
    EXPECT_EQ(0x02, program.streams[0].coding_type);
    // Format and rate follow from the settings in makeDisc: 576 lines, and a source that runs at
    // 25 pictures a second.
    EXPECT_EQ(vf_576p, program.streams[0].format);
    EXPECT_EQ(fr_25, program.streams[0].rate);
    EXPECT_EQ(ar_169, program.streams[0].aspect);
    EXPECT_EQ(0x1100, program.streams[1].pid);
    EXPECT_EQ(0x80, program.streams[1].coding_type);
    EXPECT_EQ(apt_stereo, program.streams[1].format);
    EXPECT_EQ(sf_48khz, program.streams[1].rate);
    EXPECT_STREQ("und", program.streams[1].lang);
    // Compared as 12 raw characters, so the check does not depend on a terminating zero in the
    // field.
    EXPECT_EQ(0, std::memcmp("000000000000", program.streams[1].isrc, 12));
    ASSERT_EQ(1, read->cpi.type);
    ASSERT_EQ(1, read->cpi.num_stream_pid);
    const CLPI_EP_MAP_ENTRY& map = read->cpi.entry[0];
    const EP_map_for_one_stream_PID& ourMap = *ours.CPI->EP_map->streams[0];
    EXPECT_EQ(0x1011, map.pid);
    EXPECT_EQ(1, map.ep_stream_type);
    // These have to be ASSERTs: the loops below run to the reader's counts and use the same index
    // in our vectors, so a difference would read past their end.
    ASSERT_EQ(int(ourMap.coarses.size()), map.num_ep_coarse);
    ASSERT_EQ(int(ourMap.fines.size()), map.num_ep_fine);
    for (int i = 0; i < map.num_ep_coarse; ++i) {
        EXPECT_EQ(int(ourMap.coarses[i]->ref_to_EP_fine_id), map.coarse[i].ref_ep_fine_id);
        EXPECT_EQ(int(ourMap.coarses[i]->PTS_EP_coarse), map.coarse[i].pts_ep);
        EXPECT_EQ(ourMap.coarses[i]->SPN_EP_coarse, map.coarse[i].spn_ep);
    }
    for (int i = 0; i < map.num_ep_fine; ++i) {
        EXPECT_EQ(ourMap.fines[i]->I_end_position_offset, map.fine[i].i_end_position_offset);
        EXPECT_EQ(int(ourMap.fines[i]->PTS_EP_fine), map.fine[i].pts_ep);
        EXPECT_EQ(int(ourMap.fines[i]->SPN_EP_fine), map.fine[i].spn_ep);
    }
    bd_free_clpi(read);
}

void checkEveryEpEntryPointsAtAVideoPesStart(const SDisc& disc) {
    const std::string bytes = streamBytes(disc);
    const EP_map_for_one_stream_PID& map = *disc.clip->CPI->EP_map->streams[0];
    ASSERT_FALSE(map.coarses.empty());
    size_t coarse = 0;
    for (size_t fine = 0; fine < map.fines.size(); ++fine) {
        // A coarse entry covers the fine entries from its ref_to_EP_fine_id up to that of the next
        // one. With references 0 and 5, fine entry 4 still belongs to coarse entry 0, and fine
        // entry 5 moves on to coarse entry 1.
        while (coarse + 1 < map.coarses.size() && map.coarses[coarse + 1]->ref_to_EP_fine_id <= fine)
            ++coarse;
        // The fine entry holds the low 17 bits of the packet number and the coarse entry supplies
        // the bits above. Coarse 0x20010 with fine 0x123 gives 0x20000 | 0x123 = 0x20123.
        const uint32_t spn = (map.coarses[coarse]->SPN_EP_coarse & ~0x1FFFFu) |
                             map.fines[fine]->SPN_EP_fine;
        // The 4 skipped bytes are the header in front of each transport packet, so the position
        // lands on the sync byte 0x47. Packet 10 gives 10 * 192 + 4 = 1924.
        const size_t at = size_t(spn) * 192 + 4;
        ASSERT_LT(at + 4, bytes.size()) << fine;
        EXPECT_EQ(0x47, uint8_t(bytes[at])) << fine;
        // The PID has 13 bits: the low 5 of the second byte and all of the third. Bytes 0x50 0x11
        // give 0x10 << 8 | 0x11 = 0x1011.
        const int pid = (uint8_t(bytes[at + 1]) & 0x1F) << 8 | uint8_t(bytes[at + 2]);
        EXPECT_EQ(0x1011, pid) << "fine entry " << fine << " at packet " << spn;
        // Bit 0x40 marks a packet in which a new PES packet begins. A player jumping to the entry
        // starts reading here and could not use a packet from the middle of a picture.
        EXPECT_TRUE(uint8_t(bytes[at + 1]) & 0x40) << "no PES starts at fine entry " << fine;
    }
}

void checkFfprobeFindsBothStreamsThroughThePlaylist(const SDisc& disc) {
    std::string streams;
    // The csv form without section names prints one "codec,id" line per stream, which is the shape
    // searched for below.
    ASSERT_EQ(0, kvrtest::run("ffprobe -v error -playlist 0 -show_entries stream=id,codec_name "
                              "-of csv=p=0 'bluray:" + disc.root + "'",
                              &streams));
    EXPECT_NE(std::string::npos, streams.find("mpeg2video,0x1011")) << streams;
    EXPECT_NE(std::string::npos, streams.find("pcm_bluray,0x1100")) << streams;
}

void checkASecondPlaylistWithOneMoreAngleHasTwoAngles(const SDisc& disc) {
    EXPECT_EQ(1, lumi_test::playlistAngleCount(disc.root, 0));
    EXPECT_EQ(2, lumi_test::playlistAngleCount(disc.root, 1));
}

// One test: encoding three minutes is the slow part, so the disc is made once
// and every judge looks at it in turn.
TEST(BdmvFolderTest, OurMuxersStreamBecomesAPlayableDisc) {
    SDisc disc;
    makeDisc(disc);
    // Without this stop the checks would run on a half-made disc, and those that follow disc.clip
    // could meet a null pointer.
    ASSERT_FALSE(HasFatalFailure());
    const std::pair<const char*, void (*)(const SDisc&)> checks[] = {
        {"TheRealMuxersMetadataReads", checkTheRealMuxersMetadataReads},
        {"TitleListShowsDurationChaptersAndAudio", checkTitleListShowsDurationChaptersAndAudio},
        {"FirstPlayRunsOurMovieObjectsIntoPlaylistZero", checkFirstPlayRunsOurMovieObjectsIntoPlaylistZero},
        {"LibblurayReadsOurClipInformationFieldByField", checkLibblurayReadsOurClipInformationFieldByField},
        {"EveryEpEntryPointsAtAVideoPesStart", checkEveryEpEntryPointsAtAVideoPesStart},
        {"FfprobeFindsBothStreamsThroughThePlaylist", checkFfprobeFindsBothStreamsThroughThePlaylist},
        {"ASecondPlaylistWithOneMoreAngleHasTwoAngles", checkASecondPlaylistWithOneMoreAngleHasTwoAngles},
    };
    // A failed ASSERT inside a check ends only that check, so the remaining ones still report. The
    // trace adds the name of the check to each failure message.
    for (const auto& [what, check] : checks) {
        SCOPED_TRACE(what);
        check(disc);
    }
}

}  // namespace
