// The navigation files and "menu.xml" a disc's menu writes: with pages the BD-J menu title,
// the rewritten document (clip names, copied pictures) that xmllint accepts; the map error for
// an infile without a clip, raised before any file is written.
#include "brm/filesystem/bluray/menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/page.h"
#include "brm/discmenuxml/state.h"
#include "brm/filesystem/bluray/disc.h"
#include "brm/filesystem/bluray/videofile.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/uri_texts.h"
#include "brm/structs/index_bdmv.h"
#include "brm/structs/index_entries.h"
#include "brm/structs/struct_bytes.h"
#include "peru/array.h"
#include "peru/file_error.h"
#include "support/bluray_judge.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

namespace fs = std::filesystem;
using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CPage;
using brm::discmenuxml::CState;

// Writes a disc's menu from a small document and reads the result back. `pictureState` and
// `playButton` build the buttons of one page, and the fixture puts that page and three clips into
// a disc. Each test then hands the menu its map from infile ids to clip names and calls `write`,
// in that order, since the map decides what the document may refer to.
peru::P<CState> pictureState(int32_t name, const std::string& source) {
    peru::P<CState> state = peru::newObject<CState>();
    state->setName(name);
    state->setSource(peru::String::fromUTF8(source.c_str(), int(source.size())));
    state->setRect(10, 10, 100, 50);
    return state;
}

// The play action names an infile, not a clip. Writing the menu has to replace the id, so "a"
// turns into "00000" in the document.
peru::P<CButton> playButton(const char* infileId) {
    peru::P<CButton> button = peru::newObject<CButton>();
    button->setId(peru::String("b"));
    button->setRect(10, 10, 100, 50);
    peru::P<CAction> play = peru::newObject<CAction>();
    play->setType(CAction::TYPE_PLAY);
    play->setInfileId(peru::String(infileId));
    button->addSelectAction(play);
    return button;
}

// Sets up a page with a background and two buttons whose three pictures have different kinds of
// names. The tests differ in the id map they set and in whether the pictures are all there.
class CBlurayMenuTest : public ::testing::Test {
protected:
    CBlurayMenuTest() {
        // The menu is written here without the disc creator, so the folders it writes to have to
        // exist beforehand.
        for (const char* name : {"out/BDMV/BACKUP/JAR/res/img", "out/BDMV/JAR/res/img", "pictures"})
            fs::create_directories(folder.path(name));
        folder.write("pictures/play.png", "png");
        folder.write("pictures/play-hover.jpg", "jpg");
        // What follows the last dot, "gz!", is not a usual extension; the copy is expected under
        // its bare number, "3".
        folder.write("pictures/odd.tar.gz!", "odd");
        display->setFormat(brm::discmenuxml::CDisplaySettings::FORMAT_BLURAY);
        display->setAspect(brm::discmenuxml::CDisplaySettings::ASPECT_169);
        display->setHeight(720);
        display->setWidth(1280);

        peru::P<CPage> page = peru::newObject<CPage>();
        page->setId(peru::String("mainpage"));
        // The background refers to an infile too, so "bg" needs a clip in the map just as the
        // buttons' infiles do.
        page->getBackground()->setInfileId(peru::String("bg"));
        peru::P<CButton> first = playButton("a");
        first->addState(pictureState(CState::NAME_NORMAL, folder.path("pictures/play.png")));
        first->addState(pictureState(CState::NAME_HOVER, folder.path("pictures/play-hover.jpg")));
        page->addButton(first);
        peru::P<CButton> second = playButton("c");
        second->addState(pictureState(CState::NAME_NORMAL, folder.path("pictures/odd.tar.gz!")));
        page->addButton(second);
        menuNode->getPages()->addPage(page);

        // The disc gets the same `createdFiles` array that the tests read, so each file the menu
        // writes can be checked there.
        disc = brm::filesystem::bluray::createDisc(nullptr, nullptr, nullptr, createdFiles.get(),
                                                   nullptr, display, menuNode);
        // The names skip 00002, so a menu that counted clips instead of using the map would give
        // "c" the wrong one. Only 00001 is marked as a background.
        for (const auto& [clip, background] :
             {std::pair{"00000", false}, std::pair{"00001", true}, std::pair{"00003", false}})
            disc->addVideofile(brm::filesystem::bluray::createVideofile(
                                   clip, nullptr, createdFiles.get(), background)
                                   .get());
    }

    CTempFolder folder;
    peru::P<brm::discmenuxml::CDisplaySettings> display =
        peru::newObject<brm::discmenuxml::CDisplaySettings>();
    peru::P<brm::discmenuxml::CMenu> menuNode = peru::newObject<brm::discmenuxml::CMenu>();
    peru::P<peru::IArray> createdFiles = peru::newObject<peru::CArray>();
    peru::P<brm::filesystem::bluray::CDisc> disc;
};

TEST_F(CBlurayMenuTest, APagedMenuWritesTheMenuTitleAndTheRewrittenDocument) {
    disc->getMenu()->setIdMap({{"a", "00000"}, {"bg", "00001"}, {"c", "00003"}});
    disc->getMenu()->write(folder.uri("out/").get());

    // This list is not sorted, so it fixes the order of writing: index, movie objects, pictures,
    // and the document last, each followed by its backup. Pictures are numbered from 1 through the
    // buttons and their states, and ".png" and ".jpg" are kept.
    EXPECT_EQ((std::vector<std::string>{"BDMV/index.bdmv", "BDMV/BACKUP/index.bdmv",
                                        "BDMV/MovieObject.bdmv", "BDMV/BACKUP/MovieObject.bdmv",
                                        "BDMV/JAR/res/img/1.png", "BDMV/BACKUP/JAR/res/img/1.png",
                                        "BDMV/JAR/res/img/2.jpg", "BDMV/BACKUP/JAR/res/img/2.jpg",
                                        "BDMV/JAR/res/img/3", "BDMV/BACKUP/JAR/res/img/3",
                                        "BDMV/JAR/res/menu.xml", "BDMV/BACKUP/JAR/res/menu.xml"}),
              uriTexts(*createdFiles));
    EXPECT_EQ("jpg", folder.read("out/BDMV/BACKUP/JAR/res/img/2.jpg"));
    EXPECT_TRUE(libblurayReadsMovieObjects(folder.path("out/BDMV/MovieObject.bdmv")));

    brm::structs::IndexBdmv index;
    brm_test::readFrom(index, folder.read("out/BDMV/index.bdmv"));
    // The BD-J menu title and one title for each of the two movies; the background clip gets none.
    // The menu comes first and names the BD-J object 00000.
    ASSERT_EQ(3u, index.Indexes->titles.size());
    EXPECT_EQ("00000", peru::utf8Of(index.Indexes->titles[0]->Title_bdjo_file_name));

    const std::string menuXml = folder.path("out/BDMV/JAR/res/menu.xml");
    EXPECT_EQ(folder.read("out/BDMV/JAR/res/menu.xml"),
              folder.read("out/BDMV/BACKUP/JAR/res/menu.xml"));
    EXPECT_EQ(0, run("xmllint --noout '" + menuXml + "'"));
    // The XPath reads the attribute from its exact place, and `test` turns the comparison into an
    // exit status. A plain text search would not show that the clip 00001 belongs to the
    // background.
    EXPECT_EQ(0, run("test \"$(xmllint --xpath 'string(/menu/pages/page/background/@infile-id)' '" +
                     menuXml + "')\" = 00001"));
    const std::string text = folder.read("out/BDMV/JAR/res/menu.xml");
    // Position 0 means that the root element opens the file, with no XML declaration before it.
    EXPECT_EQ(0u, text.find("<menu>\n\t<display-settings"));
    // The pictures are named without a folder, and the play actions carry clip names instead of
    // "a" and "c".
    for (const char* expected : {"src=\"1.png\"", "src=\"2.jpg\"", "src=\"3\"",
                                 "infile-id=\"00000\"", "infile-id=\"00003\""})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected;
}

// Both buttons can be mapped and only the background cannot, so the check has to cover the page's
// background as well as its actions.
TEST_F(CBlurayMenuTest, AnInfileWithoutClipIsAMapErrorBeforeAnyFile) {
    disc->getMenu()->setIdMap({{"a", "00000"}, {"c", "00003"}});  // no clip for the background
    try {
        disc->getMenu()->write(folder.uri("out/").get());
        FAIL() << "no error";
    } catch (const brm::filesystem::CError& error) {
        EXPECT_EQ("could not map infileid to video uri", std::string(error.what()));
        EXPECT_EQ("map error", peru::utf8Of(error.getType()));
    }
    // An empty list together with the absent index shows that the ids are looked up before the
    // first file, even before those that do not depend on the map.
    EXPECT_EQ(0, createdFiles->getCount());
    EXPECT_FALSE(folder.exists("out/BDMV/index.bdmv"));
}

TEST_F(CBlurayMenuTest, AMissingPictureRaisesTheCopyErrorAndWritesNoMenuXml) {
    // The second of the three pictures goes missing after the menu has been built, so its absence
    // can come to light only while writing.
    fs::remove(folder.path("pictures/play-hover.jpg"));
    disc->getMenu()->setIdMap({{"a", "00000"}, {"bg", "00001"}, {"c", "00003"}});
    // The failed copy comes through as the file error itself and is not turned into the `CError`
    // of a missing clip.
    EXPECT_THROW(disc->getMenu()->write(folder.uri("out/").get()), peru::CFileError);
    // The document is written after the pictures, so a failed copy leaves no menu that refers to a
    // picture the disc lacks.
    EXPECT_FALSE(folder.exists("out/BDMV/JAR/res/menu.xml"));
}

}  // namespace
}  // namespace lumi_test
