// The BDMV tree of a Blu-ray disc from fixture streams and muxer metadata (no encoding): the
// folders and files in the created lists, the clip information as libbluray reads it, the
// playlists as our reader reads them, and the errors that stop a movie before its files.
#include <gtest/gtest.h>

#include <libbluray/bluray.h>
#include <libbluray/clpi_data.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/filesystem/bluray/bdj_file.h"
#include "brm/filesystem/bluray/clip_values.h"
#include "brm/filesystem/bluray/disc.h"
#include "brm/filesystem/bluray/videofile.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/uri_texts.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/playlist_bdmv.h"
#include "brm/structs/struct_bytes.h"
#include "peru/array.h"
#include "support/bluray_judge.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

namespace fs = std::filesystem;
using brm::filesystem::bluray::CDisc;
using brm::filesystem::bluray::createDisc;
using brm::filesystem::bluray::createVideofile;

/// What the muxer would say about a stream of `seconds` with a key frame every second.
struct SStreamValues {
    // Rows elsewhere fill these fields by position, so their order matters: {1088} changes only
    // the height, and {480, 30000, 2} sets height, frame rate and channels while seconds stays
    // 181.
    int64_t height = 720;
    int64_t framerateNum = 25;
    int64_t channels = 2;
    double seconds = 181;
};

// Last time stamp in 90 kHz ticks for a stream that starts at 54000000, which is 600 seconds. For
// 181 seconds it gives 54000000 + 16290000 = 70290000. The disc structures count in 45 kHz, so the
// tests halve it to 35145000.
int64_t lastPtsOf(double seconds) { return 54000000 + int64_t(seconds * 90000); }

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and with empty created lists.
class CBdmvTreeTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder can already be used here. The
    // certificate and the archive are short texts, because the tests only compare them as bytes
    // after the copy.
    CBdmvTreeTest() {
        fs::create_directories(folder.path("out"));
        fs::create_directories(folder.path("tmp"));
        folder.write("app.discroot.crt", "certificate");
        folder.write("00000.jar", "archive");
    }

    /// Writes "tmp/<name>.m2ts" and its metadata file; the stream's bytes are its name.
    void writeFixture(const std::string& name, const SStreamValues& values) {
        // The bytes name the stream, so a test can tell which stream ended up under which clip
        // name.
        folder.write("tmp/" + name + ".m2ts", "stream " + name);
        ffmpeg05_meta::CFfmpeg05Metadata metadata;
        // The first key frame and this last time stamp bound the clip: they come back as start and
        // end time in the clip information and as IN_time and OUT_time in the playlist.
        metadata.setValues(48000000, lastPtsOf(values.seconds), 5000, 5000, 1280, values.height,
                           48000, values.channels, values.framerateNum, 1);
        // One key frame per whole second: 181 seconds give seconds 0 to 180, the last one a second
        // before the final time stamp. The third value grows by 27 per second and is read back as
        // the packet number of the entry point.
        for (int64_t second = 0; second < int64_t(values.seconds); ++second)
            metadata.addKeyframe({54000000 + second * 90000, second * 25, second * 27, 3});
        // Has to match the name that movie() passes to setMetadataUri.
        const std::string path = folder.path("tmp/" + name + "-metadata.xml");
        // The path is widened byte by byte, which is right for ASCII paths only. ASSERT_TRUE
        // returns from this helper alone, which is why the helper has to return void; the calling
        // test goes on.
        ASSERT_TRUE(metadata.write(std::wstring(path.begin(), path.end()).c_str()));
    }

    // Clip and fixture are named apart because the stream is renamed on its way to the disc:
    // fixture "c" becomes clip "00002". The movie appends to the same createdFiles list as the
    // disc, so a test sees one common order of files.
    peru::P<brm::filesystem::bluray::CVideofile> movie(const std::string& clip,
                                                       const std::string& fixture) {
        peru::P<brm::filesystem::bluray::CVideofile> videofile = createVideofile(
            peru::String(clip.c_str()), folder.uri("tmp/" + fixture + ".m2ts").get(),
            createdFiles.get(), false);
        videofile->setMetadataUri(folder.uri("tmp/" + fixture + "-metadata.xml").get());
        return videofile;
    }

    // Builds a disc without movies or BD-J file; the test adds them before write(). The working
    // folder it gets is "tmp/", where the fixtures lie.
    peru::P<CDisc> disc() {
        return createDisc(folder.uri("00000.jar").get(), folder.uri("app.discroot.crt").get(),
                          createdFolders.get(), createdFiles.get(), folder.uri("tmp/").get(),
                          nullptr, nullptr);
    }

    // Reads the main copy, not the backup, with the project's own reader, so a test can compare
    // single fields. The file must have been written before.
    peru::P<brm::structs::PlayListBdmv> readPlayList(const std::string& clip) {
        peru::P<brm::structs::PlayListBdmv> playList =
            peru::newObject<brm::structs::PlayListBdmv>();
        brm_test::readFrom(*playList, folder.read("out/BDMV/PLAYLIST/" + clip + ".mpls"));
        return playList;
    }

    CTempFolder folder;
    peru::P<peru::IArray> createdFolders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> createdFiles = peru::newObject<peru::CArray>();
};

TEST_F(CBdmvTreeTest, TwoMoviesFillTheTreeAndTheCreatedListsInOrder) {
    writeFixture("a", {});
    writeFixture("c", {});
    peru::P<CDisc> bluray = disc();
    bluray->addVideofile(movie("00000", "a").get());
    bluray->addVideofile(movie("00002", "c").get());
    // The BD-J file accounts for part of the folder list: 19 folders are expected here, against 13
    // for a disc without one.
    bluray->addBDJfile(brm::filesystem::bluray::createBDJfile("00000", "tolmerra.bdj.MasterXlet",
                                                              true, folder.uri("00000.jar").get(),
                                                              createdFiles.get())
                           .get());
    bluray->write(folder.uri("out/").get());

    // Each parent stands before its children, so creating the folders in list order never meets a
    // missing parent.
    EXPECT_EQ((std::vector<std::string>{
                  "BDMV", "BDMV/AUXDATA", "BDMV/BACKUP", "BDMV/BACKUP/BDJO", "BDMV/BACKUP/CLIPINF",
                  "BDMV/BACKUP/JAR", "BDMV/BACKUP/JAR/res", "BDMV/BACKUP/JAR/res/img",
                  "BDMV/BACKUP/PLAYLIST", "BDMV/BDJO", "BDMV/CLIPINF", "BDMV/JAR", "BDMV/JAR/res",
                  "BDMV/JAR/res/img", "BDMV/META", "BDMV/PLAYLIST", "BDMV/STREAM", "CERTIFICATE",
                  "CERTIFICATE/BACKUP"}),
              uriTexts(*createdFolders));
    for (const std::string& name : uriTexts(*createdFolders))
        EXPECT_TRUE(fs::is_directory(folder.path("out/" + name))) << name;

    std::vector<std::string> expected;
    // Five files per movie, and the second movie starts only when the first is complete. Each
    // structure file is followed by its backup; the stream comes last and has none. '%' stands for
    // the clip, so "BDMV/STREAM/%.m2ts" becomes "BDMV/STREAM/00002.m2ts".
    for (const char* clip : {"00000", "00002"})
        for (const char* name :
             {"BDMV/CLIPINF/%.clpi", "BDMV/BACKUP/CLIPINF/%.clpi", "BDMV/PLAYLIST/%.mpls",
              "BDMV/BACKUP/PLAYLIST/%.mpls", "BDMV/STREAM/%.m2ts"}) {
            std::string file = name;
            expected.push_back(file.replace(file.find('%'), 1, clip));
        }
    // The files that exist once per disc follow the movies. With 10 movie files, these 8 and the 4
    // of the certificate folder, the list has 22 entries.
    for (const char* name :
         {"BDMV/BDJO/00000.bdjo", "BDMV/BACKUP/BDJO/00000.bdjo", "BDMV/JAR/00000.jar",
          "BDMV/BACKUP/JAR/00000.jar", "BDMV/index.bdmv", "BDMV/BACKUP/index.bdmv",
          "BDMV/MovieObject.bdmv", "BDMV/BACKUP/MovieObject.bdmv"})
        expected.push_back(name);
    expected.push_back("CERTIFICATE/app.discroot.crt");
    expected.push_back("CERTIFICATE/BACKUP/app.discroot.crt");
    expected.push_back("CERTIFICATE/id.bdmv");
    expected.push_back("CERTIFICATE/BACKUP/id.bdmv");
    // Compares whole vectors, so a missing, doubled or swapped entry fails as well.
    EXPECT_EQ(expected, uriTexts(*createdFiles));
    for (const std::string& name : expected)
        EXPECT_TRUE(folder.exists("out/" + name)) << name;

    // Streams move (their bytes intact), structure files have identical backups.
    EXPECT_EQ("stream c", folder.read("out/BDMV/STREAM/00002.m2ts"));
    EXPECT_FALSE(folder.exists("tmp/c.m2ts"));
    // Only the stream leaves the working folder; the metadata stays behind.
    EXPECT_TRUE(folder.exists("tmp/c-metadata.xml"));
    EXPECT_EQ(folder.read("out/BDMV/CLIPINF/00002.clpi"),
              folder.read("out/BDMV/BACKUP/CLIPINF/00002.clpi"));
    EXPECT_EQ(folder.read("out/BDMV/PLAYLIST/00002.mpls"),
              folder.read("out/BDMV/BACKUP/PLAYLIST/00002.mpls"));
    EXPECT_EQ("certificate", folder.read("out/CERTIFICATE/BACKUP/app.discroot.crt"));
    EXPECT_EQ("archive", folder.read("out/BDMV/BACKUP/JAR/00000.jar"));
    // The disc's identity: its header, the menu's organisation and a disc id of 16 bytes.
    const std::string identity = folder.read("out/CERTIFICATE/id.bdmv");
    // An ASSERT, because substr() below throws when its start lies past the end. The parts are 16
    // bytes of header, 24 bytes up to position 40, 4 bytes of organisation and 16 bytes of disc
    // id.
    ASSERT_EQ(60u, identity.size());
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The 0x28 in it is 40, the position at which the organisation is read next.
    EXPECT_EQ(std::string("BDID0200\0\0\0\x28\0\0\0\0", 16), identity.substr(0, 16));
    // 0x7FFF0001 in big-endian order, the same organisation that the BD-J object gives its xlet.
    EXPECT_EQ(std::string("\x7F\xFF\0\x01", 4), identity.substr(40, 4));
    // The disc id has no fixed expected value, so the test only asks that it is not all zeros. The
    // backup must then carry the very same id.
    EXPECT_NE(std::string(16, '\0'), identity.substr(44));
    EXPECT_EQ(identity, folder.read("out/CERTIFICATE/BACKUP/id.bdmv"));
    EXPECT_TRUE(libblurayReadsBdjo(folder.path("out/BDMV/BDJO/00000.bdjo")));
    // The second playlist has to name its own clip, not the first one.
    EXPECT_EQ(
        "00002",
        peru::utf8Of(readPlayList("00002")->PlayList->PlayItems[0]->Clip_Information_file_name));
}

// Each row writes one clip and reads it back with libbluray, so that writer and reader cannot
// share a mistake. The rows vary height, frame rate and channels; the rest is expected to stay the
// same.
TEST_F(CBdmvTreeTest, LibblurayReadsTheClipAsTheMetadataDescribesIt) {
    struct SCase {
        SStreamValues values;
        uint8_t format, rate, audioFormat;
    };
    // The last three numbers are the codes stored on the disc. Row one: height 480 gives format 3
    // (480p), 30000 gives rate 4 (29.97) and two channels give audio format 3 (stereo).
    const SCase cases[] = {
        {{480, 30000, 2}, 3, 4, 3},
        {{576, 25, 6}, 7, 3, 6},
        {{720, 24000, 2}, 5, 1, 3},
        {{1080, 24, 2}, 6, 2, 3},
    };
    int index = 0;
    for (const SCase& row : cases) {
        // Clip names have five digits, so this form holds for up to ten rows. Each row gets its
        // own name and leaves the files of the others alone.
        const std::string clip = "0000" + std::to_string(index);
        writeFixture(clip, row.values);
        // No disc is written here, so the test makes the folders that the movie writes into. From
        // the second row on they exist, and create_directories then does nothing.
        fs::create_directories(folder.path("out/BDMV/CLIPINF"));
        fs::create_directories(folder.path("out/BDMV/BACKUP/CLIPINF"));
        fs::create_directories(folder.path("out/BDMV/PLAYLIST"));
        fs::create_directories(folder.path("out/BDMV/BACKUP/PLAYLIST"));
        fs::create_directories(folder.path("out/BDMV/STREAM"));
        movie(clip, clip)->write(folder.uri("out/").get());

        SCOPED_TRACE("height " + std::to_string(row.values.height));
        CLPI_CL* read = bd_read_clpi(folder.path("out/BDMV/CLIPINF/" + clip + ".clpi").c_str());
        // Ends the test on a file libbluray rejects, since everything below reads through this
        // pointer.
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(1, read->clip.application_type);
        EXPECT_EQ(48000000u, read->clip.ts_recording_rate);
        EXPECT_EQ(5000u, read->clip.num_source_packets);
        ASSERT_EQ(1, read->sequence.num_atc_seq);
        const CLPI_STC_SEQ& stc = read->sequence.atc_seq[0].stc_seq[0];
        EXPECT_EQ(0x1001, stc.pcr_pid);
        EXPECT_EQ(27000000u, stc.presentation_start_time);
        // 70290000 / 2 = 35145000 in 45 kHz units.
        EXPECT_EQ(uint32_t(lastPtsOf(181) / 2), stc.presentation_end_time);
        ASSERT_EQ(1, read->program.num_prog);
        const CLPI_PROG& program = read->program.progs[0];
        EXPECT_EQ(0x0100, program.program_map_pid);
        ASSERT_EQ(2, program.num_streams);
        EXPECT_EQ(0x1011, program.streams[0].pid);
        // 2 is MPEG-2 video, and 0x80 further down is LPCM audio.
        EXPECT_EQ(2, program.streams[0].coding_type);
        EXPECT_EQ(row.format, program.streams[0].format);
        EXPECT_EQ(row.rate, program.streams[0].rate);
        // 16:9 in all rows, also for heights 480 and 576.
        EXPECT_EQ(3, program.streams[0].aspect);
        EXPECT_EQ(0x1100, program.streams[1].pid);
        EXPECT_EQ(0x80, program.streams[1].coding_type);
        EXPECT_EQ(row.audioFormat, program.streams[1].format);
        EXPECT_EQ(1, program.streams[1].rate);
        EXPECT_EQ(std::string("und"), std::string(program.streams[1].lang, 3));
        ASSERT_EQ(1, read->cpi.num_stream_pid);
        const CLPI_EP_MAP_ENTRY& ep = read->cpi.entry[0];
        EXPECT_EQ(0x1011, ep.pid);
        // One fine entry for each key frame of the fixture. Entry 1 is the key frame at second 1,
        // hence packet 27.
        ASSERT_EQ(181, ep.num_ep_fine);
        EXPECT_EQ(27, ep.fine[1].spn_ep);
        bd_free_clpi(read);
        ++index;
    }
}

TEST_F(CBdmvTreeTest, PlaylistMarksStartEachChapterAndJustBeforeTheEnd) {
    writeFixture("a", {});
    peru::P<brm::filesystem::bluray::CVideofile> videofile = movie("00000", "a");
    videofile->addChapter(10.5);
    videofile->addChapter(60);
    // This has to come before the movie's write, which needs the folders. The movie is not added
    // to the disc, so it is written by its own call.
    disc()->write(folder.uri("out/").get());  // the folders only
    videofile->write(folder.uri("out/").get());

    peru::P<brm::structs::PlayListBdmv> playList = readPlayList("00000");
    const uint32_t end = uint32_t(lastPtsOf(181) / 2);
    const brm::structs::PlayItem& item = *playList->PlayList->PlayItems.at(0);
    EXPECT_EQ(27000000u, item.IN_time);
    EXPECT_EQ(end, item.OUT_time);
    EXPECT_EQ("M2TS", peru::utf8Of(item.Clip_codec_identifier));
    EXPECT_EQ(1, item.connection_condition);
    EXPECT_EQ(5, item.STN_table->primary_video_streams.at(0)->Stream_attributes->video_format);
    // The playlist must refer to the audio by the PID that the clip information declares for it.
    EXPECT_EQ(
        0x1100,
        item.STN_table->primary_audio_streams.at(0)->Stream_entry->ref_to_stream_PID_of_mainClip);
    std::vector<uint32_t> marks;
    for (const auto& mark : playList->PlayListMark->marks) {
        EXPECT_EQ(1, mark->mark_type);
        EXPECT_EQ(0xFFFF, mark->entry_ES_PID);
        marks.push_back(mark->mark_time_stamp);
    }
    // Chapters count from the start of the stream in 45 kHz units: 10.5 * 45000 = 472500 and 60 *
    // 45000 = 2700000. The mark at the start comes without a chapter being added. The last mark is
    // (70290000 - 1000) / 2 = 35144500, 500 units or about 11 ms before OUT_time.
    EXPECT_EQ((std::vector<uint32_t>{27000000, 27000000 + 472500, 27000000 + 2700000,
                                     uint32_t((lastPtsOf(181) - 1000) / 2)}),
              marks);
    // A second reader, so the file is not judged by our own code alone.
    struct mpls_pl* playlist = bd_read_mpls(folder.path("out/BDMV/PLAYLIST/00000.mpls").c_str());
    EXPECT_NE(nullptr, playlist);
    if (playlist)
        bd_free_mpls(playlist);
}

TEST_F(CBdmvTreeTest, UnreadableMetadataStopsTheMovieBeforeAnyOfItsFiles) {
    writeFixture("a", {});
    // Replaces the valid metadata from writeFixture with well-formed XML that holds an unknown
    // element; the stream itself stays as it was.
    folder.write("tmp/a-metadata.xml", "<muxer-metadata><nonsense/></muxer-metadata>");
    peru::P<CDisc> bluray = disc();
    bluray->addVideofile(movie("00000", "a").get());
    try {
        bluray->write(folder.uri("out/").get());
        // Reached only when write() does not throw. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "no error";
    } catch (const brm::filesystem::CError& error) {
        EXPECT_EQ("could not read metadata for videofile: " + folder.path("tmp/a-metadata.xml"),
                  std::string(error.what()));
        // rfind with position 0 finds the text only at the very start, so this checks a prefix and
        // leaves the rest of the type text open.
        EXPECT_EQ(0u, peru::utf8Of(error.getType()).rfind("error reading metadata\n\n", 0));
    }
    // The folders are made before the first movie is handled, so they remain after the error,
    // while no file has been listed and the stream has not been moved.
    EXPECT_EQ(13, createdFolders->getCount());  // a disc without BD-J file
    EXPECT_EQ(0, createdFiles->getCount());
    EXPECT_TRUE(fs::is_empty(folder.path("out/BDMV/CLIPINF")));
    EXPECT_TRUE(folder.exists("tmp/a.m2ts"));
}

TEST_F(CBdmvTreeTest, AHeightWithoutVideoFormatFailsWhenTheClipIsWritten) {
    // Sets the height alone. The metadata is readable this time, so the failure comes later than
    // in the test above and has another type: videoFormatOf gives -1 for 1088.
    writeFixture("a", {1088});
    peru::P<CDisc> bluray = disc();
    bluray->addVideofile(movie("00000", "a").get());
    EXPECT_THROW(bluray->write(folder.uri("out/").get()), brm::structs::CBlurayStructException);
    EXPECT_EQ(-1, brm::filesystem::bluray::videoFormatOf(1088));
    // The stream is moved only after the clip information is written, so a failure there leaves it
    // in the working folder.
    EXPECT_TRUE(folder.exists("tmp/a.m2ts"));
}

TEST(CBDJfileTest, TheObjectStartsTheXletInTheDisplaysHaviConfiguration) {
    for (const auto& [display720, havi] : {std::pair{true, 2}, std::pair{false, 1}}) {
        // buildObject() only fills the structure in memory, so neither an archive nor a list of
        // created files is passed. The result is held by its own pointer and outlives this
        // temporary.
        peru::P<brm::structs::BDJO> object =
            brm::filesystem::bluray::CBDJfile("00000", "tolmerra.bdj.MasterXlet", display720,
                                              nullptr, nullptr)
                .buildObject();
        EXPECT_EQ(havi, object->TerminalInfoBDJ->initial_HAVI_configuration_id);
        const auto& application = *object->ApplicationManagementTable->entries.at(0);
        EXPECT_EQ(0x7FFF0001u, application.xlet_organization_id);
        EXPECT_EQ(0x4000, application.application_id);
        std::vector<std::string> profiles;
        // Each profile is flattened to "profile:major.minor.micro", so one comparison covers the
        // number, the order and the versions of the entries.
        for (const auto& profile : application.ApplicationDescriptor->Profiles)
            profiles.push_back(std::to_string(profile->application_profile) + ":" +
                               std::to_string(profile->version_major) + "." +
                               std::to_string(profile->version_minor) + "." +
                               std::to_string(profile->version_micro));
        EXPECT_EQ((std::vector<std::string>{"1:1.0.0", "1:1.1.0", "2:1.0.0"}), profiles);
        EXPECT_EQ("tolmerra.bdj.MasterXlet",
                  peru::utf8Of(application.ApplicationDescriptor->initial_class_name));
        EXPECT_EQ("00000", peru::utf8Of(application.ApplicationDescriptor->base_directory));
    }
}

}  // namespace
}  // namespace lumi_test
