// A whole Blu-ray disc made by the creator with the real stream encoder in vornexa workers:
// two 1280x720 movies of a little over three minutes (outside readers skip shorter titles),
// each a single looping picture so that the encoding stays short. libbluray, bd_list_titles
// and ffprobe play it; every EP entry points at a video PES with a sequence header.
#include <gtest/gtest.h>

#include <libbluray/bluray.h>
#include <libbluray/clpi_data.h>

#include <filesystem>
#include <regex>
#include <string>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/bluray/disc_creator.h"
#include "brm/filesystem/recording_listener.h"
#include "peru/array.h"
#include "support/bluray_judge.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

/// True when the transport packet of source packet `spn` starts a PES of the video PID that
/// holds an MPEG-2 sequence header.
bool startsVideoSequence(const std::string& stream, uint32_t spn) {
    // A source packet is 192 bytes: a 4-byte header and then the 188-byte transport packet. SPN 2
    // therefore gives 2 * 192 + 4 = 388.
    const size_t at = size_t(spn) * 192 + 4;
    // The length is tested first, so a source packet number past the end of the file gives false
    // and the index stays in range. 0x47 is the sync byte that opens a transport packet.
    if (at + 188 > stream.size() || stream[at] != '\x47')
        return false;
    // Bit 0x40 is the payload unit start indicator, set in the packet where a PES begins.
    const bool unitStart = (uint8_t(stream[at + 1]) & 0x40) != 0;
    // The PID has 13 bits: the low five of the second byte and all of the third. Bytes 0x50 0x11
    // give 0x10 << 8 | 0x11 = 0x1011, with the start bit masked off.
    const int pid = (uint8_t(stream[at + 1]) & 0x1F) << 8 | uint8_t(stream[at + 2]);
    const std::string packet = stream.substr(at, 188);
    // The sequence header code is looked for in this one packet, so it has to follow closely on
    // the PES header. The explicit length 4 is needed because the text begins with zero bytes,
    // which would otherwise end it at once.
    return unitStart && pid == 0x1011 &&
           packet.find(std::string("\0\0\1\xB3", 4)) != std::string::npos;
}

// Prepares a disc content that the real encoder can work on: a picture drawn by ffmpeg, the
// display settings, and the folders for the result and the temporary files. `addMovie` has to be
// called for each movie before the creator runs, in the order the clips are to have.
class CBlurayDiscEncodeTest : public ::testing::Test {
protected:
    CBlurayDiscEncodeTest() {
        std::filesystem::create_directories(folder.path("out"));
        std::filesystem::create_directories(folder.path("tmp"));
        folder.write("00000.jar", "archive");
        folder.write("app.discroot.crt", "certificate");
        // An ASSERT would need to return from the function, which a constructor does not allow, so
        // a failing ffmpeg is recorded with EXPECT and the set-up goes on.
        EXPECT_EQ(0, runTool("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=320x180 "
                             "-frames:v 1 '" +
                             folder.path("picture.png") + "'")
                         .exitCode);
        // The content already has a settings object, so the wanted values are carried over one by
        // one instead of replacing it.
        peru::P<CDisplaySettings> display = content->getDisplaySettings();
        peru::P<CDisplaySettings> wanted = blurayDisplay(CDisplaySettings::DISPLAY_PAL, 1280, 720);
        display->setFormat(wanted->getFormat());
        display->setAspect(wanted->getAspect());
        display->setDisplayFormat(wanted->getDisplayFormat());
        display->setWidth(1280);
        display->setHeight(720);
    }

    /// One picture shown for `seconds`.
    void addMovie(const std::string& id, double seconds) {
        // The same length goes into the track, its filter and the lists around them, so the
        // picture fills the whole movie without a gap or a cut.
        const std::string length = secondsText(seconds);
        const std::string track = "<track duration=\"" + length +
                                  "\" start=\"0\" index=\"0\" enabled=\"1\"><filter "
                                  "duration=\"" +
                                  length +
                                  "\" src=\"kenburns/anim_kenburns.seq\"><uri name=\"first\" "
                                  "value=\"file://" +
                                  folder.path("picture.png") + "\"/></filter></track>";
        peru::P<CInfile> infile =
            addInfile(*content->getInfiles(), id, CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW,
                      1280, 720, movieDescription(seconds, track));
        // Together with the start and end marks this makes the three chapters that the titles are
        // expected to list.
        infile->addChapter(60);
    }

    CTempFolder folder;
    peru::P<brm::discmenuxml::CContent> content = peru::newObject<brm::discmenuxml::CContent>();
};

// Makes the disc once and then checks it from the outside in: the titles and their lengths, first
// play, the codecs, and last the seek table of each clip against the bytes of its stream.
TEST_F(CBlurayDiscEncodeTest, APlainDiscOfTwoMoviesPlaysInOutsideReaders) {
    addMovie("first", 181);
    addMovie("second", 182);
    peru::P<peru::IArray> folders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> files = peru::newObject<peru::CArray>();
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    brm::filesystem::bluray::createDiscCreator(true, folder.uri("00000.jar").get(),
                                               folder.uri("app.discroot.crt").get())
        ->create(folder.uri("out/").get(), folder.uri("tmp").get(), folders.get(), files.get(),
                 nullptr, nullptr, nullptr, content.get(), int32_t(0xD0E3F00), 5, listener.get());
    const std::string root = folder.path("out");

    const std::string titles = runTool("bd_list_titles -a -l '" + root + "'").output;
    // bd_list_titles prints whole seconds; libbluray's own duration is checked to 0.1 s.
    for (const char* line : {"duration: 00:03:0[01] chapters:   3 angles:  1 clips:   1 "
                             "\\(playlist: 00000\\.mpls\\)",
                             "duration: 00:03:0[12] chapters:   3 angles:  1 clips:   1 "
                             "\\(playlist: 00001\\.mpls\\)"})
        EXPECT_TRUE(std::regex_search(titles, std::regex(line))) << titles;
    EXPECT_NEAR(181.0, playlistSeconds(root, 0), 0.1);
    EXPECT_NEAR(182.0, playlistSeconds(root, 1), 0.1);
    EXPECT_EQ(0, runTool("bd_info '" + root + "'").exitCode);
    EXPECT_EQ(0, firstPlayedPlaylist(root));
    // "grep ." drops empty lines and "sort -u" merges repeated names, so the text says which
    // codecs occur and not how many streams there are.
    EXPECT_EQ("mpeg2video\npcm_bluray\n",
              runTool("ffprobe -v error -playlist 0 -show_entries stream=codec_name "
                      "-of default=nw=1:nk=1 "
                      "'bluray:" +
                      root + "' | grep . | sort -u")
                  .output);

    for (const char* clip : {"00000", "00001"}) {
        SCOPED_TRACE(clip);
        const std::string stream = readBytes(root + "/BDMV/STREAM/" + clip + ".m2ts");
        CLPI_CL* info = bd_read_clpi((root + "/BDMV/CLIPINF/" + clip + ".clpi").c_str());
        // A fatal check, as the lines below read through this pointer.
        ASSERT_NE(nullptr, info);
        ASSERT_EQ(1, info->cpi.num_stream_pid);
        const CLPI_EP_MAP_ENTRY& map = info->cpi.entry[0];
        // More than 100 entries in about three minutes means an entry point at least every two
        // seconds on average.
        EXPECT_GT(map.num_ep_fine, 100);
        for (int c = 0; c < map.num_ep_coarse; ++c) {
            const CLPI_EP_COARSE& coarse = map.coarse[c];
            // A coarse entry covers the fine entries from its own reference up to that of the next
            // one, and the last covers the rest. With references 0 and 40 and 100 fine entries,
            // the ranges are 0 to 39 and 40 to 99.
            const int end =
                c + 1 < map.num_ep_coarse ? map.coarse[c + 1].ref_ep_fine_id : map.num_ep_fine;
            for (int f = coarse.ref_ep_fine_id; f < end; ++f) {
                // The fine entry holds the low 17 bits of the packet number and the coarse entry
                // supplies those above. Coarse 0x45678 and fine 0x05900 give 0x40000 + 0x05900 =
                // 0x45900.
                const uint32_t spn = (coarse.spn_ep & ~0x1FFFFu) + uint32_t(map.fine[f].spn_ep);
                EXPECT_TRUE(startsVideoSequence(stream, spn)) << "entry " << f << " SPN " << spn;
            }
        }
        // `map` and `coarse` refer into this structure, so it is released only after the last
        // entry has been checked.
        bd_free_clpi(info);
    }
}

}  // namespace
}  // namespace lumi_test
