// Lets libbluray and its bd_info tool judge the navigation files we write
// for a disc with a menu and for one without, and xmllint the XML dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brm/structs/sample_clips.h"
#include "brm/structs/sample_discs.h"
#include "brm/structs/struct_bytes.h"
#include "support/bluray_judge.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace outside_judges_test {
namespace {

using namespace brm_test;
using lumi_test::CTempFolder;

/// A disc folder holding our index, movie objects and (optionally) BD-J
/// object, as the creator lays them out.
void writeDisc(const CTempFolder& disc, const IndexBdmv& index, const MovieObjectBdmv& objects,
               const BDJO* bdjo) {
    // The playlist, clip and stream folders stay empty; only the navigation files are under test.
    for (const char* folder : {"BDMV/BDJO", "BDMV/PLAYLIST", "BDMV/CLIPINF", "BDMV/STREAM"})
        std::filesystem::create_directories(disc.path(folder));
    disc.write("BDMV/index.bdmv", bytesOf(index));
    disc.write("BDMV/MovieObject.bdmv", bytesOf(objects));
    // A disc without a menu passes null and gets no BD-J file. The name 00000 must agree with the
    // one in the menu index's first title.
    if (bdjo)
        disc.write("BDMV/BDJO/00000.bdjo", bytesOf(*bdjo));
}

// Each file is parsed alone here, with no disc folder around it, so a failure points at one
// structure and not at the way the files refer to each other.
TEST(OutsideJudgesTest, LibblurayParsesOurMovieObjectsAndBdjo) {
    CTempFolder folder;
    folder.write("menu.mobj", bytesOf(*menuMovieObjects({0, 1, 2})));
    folder.write("nomenu.mobj", bytesOf(*noMenuMovieObjects({0, 1, 2})));
    folder.write("menu.bdjo", bytesOf(*menuBdjo()));
    EXPECT_TRUE(lumi_test::libblurayReadsMovieObjects(folder.path("menu.mobj")));
    EXPECT_TRUE(lumi_test::libblurayReadsMovieObjects(folder.path("nomenu.mobj")));
    EXPECT_TRUE(lumi_test::libblurayReadsBdjo(folder.path("menu.bdjo")));
}

TEST(OutsideJudgesTest, DiscWithMenuShowsFirstPlayTopMenuAndTitleKinds) {
    CTempFolder disc;
    writeDisc(disc, *menuIndex(), *menuMovieObjects({0, 1}), menuBdjo().get());
    lumi_test::SBlurayDiscInfo info = lumi_test::readBlurayDiscInfo(disc.path());
    // Fatal, since the fields below mean nothing if the disc did not open. The same goes for the
    // title count, which guards the indexing.
    ASSERT_TRUE(info.opened);
    EXPECT_TRUE(info.blurayDetected);
    EXPECT_TRUE(info.firstPlaySupported);
    EXPECT_TRUE(info.topMenuSupported);
    EXPECT_FALSE(info.firstPlay.bdj);
    EXPECT_EQ(0u, info.firstPlay.idRef);
    EXPECT_FALSE(info.topMenu.bdj);
    EXPECT_EQ(1u, info.topMenu.idRef);
    ASSERT_EQ(3u, info.titles.size());
    EXPECT_TRUE(info.titles[0].bdj);
    // libbluray reports the BD-J file name as a number, so the name 00000 becomes 0.
    EXPECT_EQ(0u, info.titles[0].idRef);  // 00000.bdjo
    EXPECT_FALSE(info.titles[1].bdj);
    EXPECT_EQ(2u, info.titles[1].idRef);
    EXPECT_FALSE(info.titles[2].bdj);
    EXPECT_EQ(3u, info.titles[2].idRef);
    EXPECT_EQ(2u, info.hdmvTitles);
    EXPECT_EQ(1u, info.bdjTitles);
    // The output is thrown away and the exit status alone counts. The quotes keep the shell from
    // splitting the path.
    EXPECT_EQ(0, lumi_test::run("bd_info '" + disc.path() + "' > /dev/null 2>&1"));
}

TEST(OutsideJudgesTest, DiscWithoutMenuHasOneHdmvTitlePerMovie) {
    CTempFolder disc;
    writeDisc(disc, *noMenuIndex(3), *noMenuMovieObjects({0, 1, 2}), nullptr);
    lumi_test::SBlurayDiscInfo info = lumi_test::readBlurayDiscInfo(disc.path());
    ASSERT_TRUE(info.opened);
    EXPECT_TRUE(info.blurayDetected);
    EXPECT_TRUE(info.firstPlaySupported);
    // Movies 0 to 2 have objects 0 to 2, so first playback refers to object 3, the additional one
    // behind them.
    EXPECT_EQ(3u, info.firstPlay.idRef);
    ASSERT_EQ(3u, info.titles.size());
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(info.titles[i].bdj);
        EXPECT_EQ(i, info.titles[i].idRef);
    }
    EXPECT_EQ(3u, info.hdmvTitles);
    EXPECT_EQ(0u, info.bdjTitles);
    EXPECT_EQ(0, lumi_test::run("bd_info '" + disc.path() + "' > /dev/null 2>&1"));
}

/// What the struct-module reader makes of `bytes` read as `kind`; it fails
/// the test when the file does not hold together.
std::string structJudgement(const char* kind, const std::string& bytes) {
    // Error output is merged into the result, so that a failure message shows the Python
    // traceback. @FILE@ is the place where the tool runner puts the file holding the bytes.
    lumi_test::SToolResult result = lumi_test::runTool(
        std::string("python3 " LUMI_BDMV_JUDGE " ") + kind + " @FILE@ 2>&1", bytes);
    // Not fatal: the output is returned even after a bad exit status, and the caller's comparison
    // then fails too.
    EXPECT_EQ(0, result.exitCode) << result.output;
    return result.output;
}

TEST(OutsideJudgesTest, PythonStructFindsLengthsAddressesAndFieldsWhereWeWroteThem) {
    // The expected text is the reader's JSON with sorted keys and a closing newline, compared as a
    // plain string. Any new field in the reader's output therefore needs a change here.
    EXPECT_EQ(
        R"({"first_play": {"mobj": 0, "object_type": 1, "playback_type": 0}, )"
        R"("titles": [{"access_type": 0, "bdjo": "00000", "object_type": 2, "playback_type": 2}, )"
        R"({"access_type": 0, "mobj": 2, "object_type": 1, "playback_type": 0}, )"
        R"({"access_type": 0, "mobj": 3, "object_type": 1, "playback_type": 0}], )"
        R"("top_menu": {"mobj": 1, "object_type": 1, "playback_type": 1}})"
        "\n",
        structJudgement("index", bytesOf(*menuIndex())));
    // With two movies, first playback starts object 2. The top menu is still written, but with
    // reference 65535, which is no object in this file.
    EXPECT_EQ(R"({"first_play": {"mobj": 2, "object_type": 1, "playback_type": 1}, )"
              R"("titles": [{"access_type": 0, "mobj": 0, "object_type": 1, "playback_type": 0}, )"
              R"({"access_type": 0, "mobj": 1, "object_type": 1, "playback_type": 0}], )"
              R"("top_menu": {"mobj": 65535, "object_type": 1, "playback_type": 1}})"
              "\n",
              structJudgement("index", bytesOf(*noMenuIndex(2))));
    // The list {0, 2} gives the playlist numbers. Object 0 plays playlist 0 and jumps to title 2,
    // object 1 plays playlist 2 and ends, and object 2, the target of first playback, jumps to
    // title 1. Titles count from one here, objects from zero.
    EXPECT_EQ(R"({"objects": [{"commands": [["42C20000", 0, 0], ["21810000", 2, 0]], )"
              R"("menu_call_mask": false, "resume": false, "title_search_mask": false}, )"
              R"({"commands": [["42C20000", 2, 0]], )"
              R"("menu_call_mask": false, "resume": false, "title_search_mask": false}, )"
              R"({"commands": [["21810000", 1, 0]], )"
              R"("menu_call_mask": false, "resume": false, "title_search_mask": false}]})"
              "\n",
              structJudgement("mobj", bytesOf(*noMenuMovieObjects({0, 2}))));
    // The content is not compared; this checks that the reader gets through the file with exit
    // status 0 and prints something.
    EXPECT_NE("", structJudgement("mobj", bytesOf(*menuMovieObjects({0, 1, 2}))));
    EXPECT_EQ(
        R"({"access_to_all": true, "applications": [{"application_id": 16384, )"
        R"("base_directory": "00000", "binding": 3, "classpath_extension": "", )"
        R"("control_code": 1, "descriptor_tag": 0, "icon_flags": 0, "icon_locator": "", )"
        R"("initial_class": "tolmerra.bdj.MasterXlet", "organization_id": 2147418113, )"
        R"("priority": 1, "profiles": [[1, 1, 0, 0], [1, 1, 1, 0], [2, 1, 0, 0]], "type": 1, )"
        R"("visibility": 1}], "autostart_first_playlist": false, "cache": [[1, "00000", "*.*"]], )"
        R"("directory_paths": ".", "font": "*****", "havi": 1, "key_mask": 0, "playlists": [], )"
        R"("terminal_flags": 0})"
        "\n",
        structJudgement("bdjo", bytesOf(*menuBdjo())));
}

// Times are in 90 kHz ticks, so the clip runs for 200 seconds from 54000000. The second keyframe
// lies half a second after the first and far behind it in packets, which forces a second coarse
// entry in the clip's entry point map.
ffmpeg05_meta::CFfmpeg05Metadata smallMetadata() {
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    metadata.setValues(6000000, 54000000 + 90000 * 200, 4000, 4000, 720, 576, 48000, 2, 25, 1);
    metadata.addKeyframe({54000000, 0, 3, 700});
    metadata.addKeyframe({54000000 + 45000, 12, 140000, 20});
    return metadata;
}

TEST(OutsideJudgesTest, PythonStructReadsPlaylistsAndClipsAsPlayersDo) {
    // Times are halved to 45 kHz: 54000000 becomes 27000000. The chapter at 10.5 seconds adds
    // 472500, giving 27472500. The list also gets a mark at the start and one 500 ticks before the
    // end, so one chapter yields three marks.
    peru::P<PlayListBdmv> playList = playListFromMetadata(smallMetadata(), "00000", {10.5});
    EXPECT_EQ(R"({"extension": 0, "items": [{"angles": 1, "clip": "00000", "codec": "M2TS", )"
              R"("condition": 1, "counts": [1, 1, 0, 0, 0, 0, 0], "in": 27000000, "out": 36000000, )"
              R"("streams": [[1, 4113, 2], [1, 4352, 128]]}], "marks": [[1, 0, 27000000, 65535, 0], )"
              R"([1, 0, 27472500, 65535, 0], [1, 0, 35999500, 65535, 0]], "playback_type": 1, )"
              R"("sub_paths": 0})"
              "\n",
              structJudgement("mpls", bytesOf(*playList)));
    PlayItem& item = *playList->PlayList->PlayItems[0];
    // The flag and the list go together. The count read back is 2 because the item's own clip is
    // the first angle and the list holds the additional ones.
    item.is_multi_angle = true;
    item.PlayItemAngles->angles.push_back(peru::newObject<PlayItemAngle>());
    item.PlayItemAngles->angles[0]->Clip_Information_file_name = "00001";
    EXPECT_NE(std::string::npos,
              structJudgement("mpls", bytesOf(*playList)).find(R"("angles": 2)"));
    // A coarse time is the tick count divided by 524288, so 54000000 gives 102 and 54045000 gives
    // 103. The fine time is the count divided by 512, modulo 2048: 1020 and 1108. The fine packet
    // number keeps 17 bits, so 140000 becomes 140000 - 131072 = 8928, while the coarse entry holds
    // the full number.
    EXPECT_EQ(R"({"application_type": 1, "cpi_type": 1, "ep_maps": [{"coarse": 2, )"
              R"("coarses": [[0, 102, 3], [1, 103, 140000]], "fine": 2, "fines": [[2, 1020, 3], [1, 1108, 8928]], )"
              R"("pid": 4113, "type": 1}], "extension": 0, "packets": 4000, "programs": [{"pmt": 256, )"
              R"("streams": [[4113, 2, 115, 48, "000000000000"], [4352, 128, 49, 117, "000000000000"]]}], )"
              R"("rate": 6000000, "sequences": [[[4097, 0, 27000000, 36000000]]], "stream_type": 1})"
              "\n",
              structJudgement("clpi", bytesOf(*clipFromMetadata(smallMetadata()))));
}

TEST(OutsideJudgesTest, XmllintAcceptsTheDumps) {
    for (const std::string& xml :
         {xmlOf(*menuIndex()), xmlOf(*noMenuIndex(2)), xmlOf(*menuMovieObjects({0, 1})),
          xmlOf(*menuBdjo()), xmlOf(*playListFromMetadata(smallMetadata(), "00000")),
          xmlOf(*clipFromMetadata(smallMetadata()))}) {
        // With --noout, xmllint parses the dump and prints nothing but errors. This checks that
        // the XML is well formed, not which elements it holds; the failure message adds the dump
        // itself.
        lumi_test::SToolResult result = lumi_test::runTool("xmllint --noout @FILE@ 2>&1", xml);
        EXPECT_EQ(0, result.exitCode) << result.output << xml;
    }
}

}  // namespace
}  // namespace outside_judges_test
