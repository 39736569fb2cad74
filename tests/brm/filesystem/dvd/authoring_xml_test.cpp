// The DVD authoring XML: golden texts of whole documents and of elements, judged byte for
// byte and by xmllint, the track-list ids writing leaves behind, and the writers' errors.
#include "brm/filesystem/dvd/disc.h"

#include <functional>

#include <gtest/gtest.h>

#include "brm/filesystem/dvd/disc_fixture.h"
#include "brm/filesystem/error.h"
#include "support/outside_tool.h"

namespace lumi_test {
namespace {

/// The element at `path` ("menus/menu/buttons", first children) printed alone; "" for
/// the whole document.
std::string printedAt(TiXmlElement& root, const std::string& path) {
    // Takes one name off the path per round and steps to the first child of that name. For
    // "menus/menu", the first round reads "menus" and moves start to 6, the second reads "menu"
    // and moves start to the end. An empty path skips the loop and prints the root.
    TiXmlElement* element = &root;
    size_t start = 0;
    while (element && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? slash : slash - start);
        // A null result ends the loop and prints as "(missing)", so a wrong path shows as a failed
        // comparison and not as a crash.
        element = element->FirstChildElement(name.c_str());
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return element ? bytesOf(moviedisc::infilexml::printXmlElement(*element)) : "(missing)";
}

/// A main page with palette (alpha 128 red, alpha 255 green, value 0) and one button.
peru::P<CContent> discWithButton(int32_t aspect, int32_t width, int32_t height, double x, double y,
                                 double w, double h) {
    peru::P<CContent> content = newDisc(aspect, width, height);
    peru::P<CPage> page = addPage(*content, "mainpage");
    // Entries 2 and 3 are left unset and appear in the golden texts as zero.
    page->getPalette()->set(0, 0x80ff0000u);
    page->getPalette()->set(1, 0xff00ff00u);
    peru::P<CButton> button = addButton(*page, "b0", x, y, w, h);
    // This rectangle must leave no trace in the output: no golden display-rect contains 300. The
    // hover rectangle is the one that counts.
    addState(*button, CState::NAME_NORMAL, 300, 300, 300, 300);
    // An empty hover rectangle makes the writer fall back to the button's own position and size,
    // just as a button without a hover state does.
    addState(*button, CState::NAME_HOVER, 0, 0, 0, 0);
    return content;
}

// Builds the standard 4:3 disc and lets the caller alter its single button before anything is
// written, so a case states just what differs.
peru::P<CContent> buttonWith(std::function<void(CButton&)> change) {
    peru::P<CContent> content =
        discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1);
    change(*content->getMenu()->getPages()->getPage(0)->getButton(0));
    return content;
}

// Compared byte for byte, so the tabs, the space before "/>" and the order of the elements are
// part of the expectation.
const char* const kNoPages =
    "<moviedisc>\n"
    "\t<display-system format=\"dvd\" aspect-ratio=\"4:3\" norm=\"pal\" />\n"
    "\t<infile />\n"
    "\t<clips />\n"
    "\t<playlists>\n"
    "\t\t<playlist id=\"main\" />\n"
    "\t</playlists>\n"
    "\t<default-play playlist=\"main\" />\n"
    "\t<label>dvd</label>\n"
    "</moviedisc>\n";

TEST(DvdAuthoringXmlTest, GoldenTexts) {
    using Key = CButton::EKey;
    // content is a function, so each row builds its own disc when its turn comes and no row sees
    // another's changes. path picks the element that golden describes.
    const struct {
        const char* name;
        std::function<peru::P<CContent>()> content;
        const char* path;
        std::string golden;
    } cases[] = {
        {"no pages", [] { return newDisc(); }, "", kNoPages},
        {"4:3 button, empty hover rectangle",
         [] { return discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1); },
         "menus/menu/buttons/button/display-rect",
         "<display-rect x=\"72\" y=\"114\" width=\"180\" height=\"57\" />\n"},
        {"16:9 button on 1024 x 576",
         [] {
             // Positions are fractions of the 1024-wide picture, but the result is in the 720-wide
             // DVD frame: 0.5 * 1024 = 512 becomes 360, and 0.25 * 1024 = 256 becomes 180. The
             // height 0.1 * 576 = 57.6 comes out as 57.
             return discWithButton(CDisplaySettings::ASPECT_169, 1024, 576, 0.5, 0.2, 0.25, 0.1);
         },
         "menus/menu/buttons/button/display-rect",
         "<display-rect x=\"360\" y=\"115\" width=\"180\" height=\"57\" />\n"},
        {"hover rectangle moves and resizes",
         [] {
             // The hover rectangle is relative to the button at 72, 114: 72 + 10 = 82 and 114 + 20
             // = 134. Its size replaces the button's, giving 100 x 40.
             return buttonWith(
                 [](CButton& b) { b.findState(CState::NAME_HOVER)->setRect(10, 20, 100, 40); });
         },
         "menus/menu/buttons/button/display-rect",
         "<display-rect x=\"82\" y=\"134\" width=\"100\" height=\"40\" />\n"},
        {"button without hover state",
         [] {
             peru::P<CContent> content = newDisc();
             addButton(*addPage(*content, "mainpage"), "b0", 0.1, 0.2, 0.25, 0.1);
             return content;
         },
         "menus/menu/buttons/button/display-rect",
         "<display-rect x=\"72\" y=\"114\" width=\"180\" height=\"57\" />\n"},
        {"palette without action colours: an activated button lit as a selected one",
         [] { return discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1); },
         "menus/menu/palette",
         "<palette>\n\t<entry rgb=\"#ff0000\" />\n\t<entry rgb=\"#00ff00\" />\n"
         "\t<entry rgb=\"#000000\" />\n\t<entry rgb=\"#000000\" />\n"
         "\t<entry rgb=\"#ff0000\" />\n\t<entry rgb=\"#00ff00\" />\n"
         "\t<entry rgb=\"#000000\" />\n\t<entry rgb=\"#000000\" />\n</palette>\n"},
        {"palette with action colours after the four selected ones",
         [] {
             peru::P<CContent> content =
                 discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1);
             // One action colour is enough to switch off the copying of the selected colours.
             // Action entry 1 lands at 4 + 1 = 5, and the other three are written black instead of
             // repeating red and green. The alpha byte is dropped: 0xffc87800 gives #c87800.
             content->getMenu()->getPages()->getPage(0)->getActionPalette()->set(1, 0xffc87800u);
             return content;
         },
         "menus/menu/palette",
         "<palette>\n\t<entry rgb=\"#ff0000\" />\n\t<entry rgb=\"#00ff00\" />\n"
         "\t<entry rgb=\"#000000\" />\n\t<entry rgb=\"#000000\" />\n"
         "\t<entry rgb=\"#000000\" />\n\t<entry rgb=\"#c87800\" />\n"
         "\t<entry rgb=\"#000000\" />\n\t<entry rgb=\"#000000\" />\n</palette>\n"},
        {"contrast levels",
         [] { return discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1); },
         "menus/menu/color-schemes/color-scheme",
         "<color-scheme>\n\t<entry index=\"0\" alpha=\"7\" />\n\t<entry index=\"1\" alpha=\"11\" "
         "/>\n\t<entry index=\"2\" alpha=\"0\" />\n\t<entry index=\"3\" alpha=\"0\" />\n"
         "</color-scheme>\n"},
        {"background with sub-picture",
         [] { return discWithButton(CDisplaySettings::ASPECT_43, 720, 576, 0.1, 0.2, 0.25, 0.1); },
         "menus/menu/background",
         "<background loop=\"true\">\n\t<video infile-id=\"bg\" />\n"
         "\t<subpicture infile-id=\"hv\">\n\t\t<rgb-index-map>\n"
         "\t\t\t<entry rgb=\"#80ff0000\" />\n\t\t\t<entry rgb=\"#ff00ff00\" />\n"
         "\t\t\t<entry rgb=\"#00000000\" />\n\t\t\t<entry rgb=\"#00000000\" />\n"
         "\t\t</rgb-index-map>\n\t\t<color-scheme>\n\t\t\t<entry index=\"0\" alpha=\"0\" />\n"
         "\t\t\t<entry index=\"1\" alpha=\"0\" />\n\t\t\t<entry index=\"2\" alpha=\"0\" />\n"
         "\t\t\t<entry index=\"3\" alpha=\"0\" />\n\t\t</color-scheme>\n\t</subpicture>\n"
         "\t<audio infile-id=\"bg\" />\n</background>\n"},
        {"empty hover id gives no sub-picture",
         [] {
             peru::P<CContent> content = newDisc();
             // The empty third argument is the hover id. Without it the background keeps its video
             // and audio but has no subpicture element.
             addPage(*content, "mainpage", "");
             return content;
         },
         "menus/menu/background",
         "<background loop=\"true\">\n\t<video infile-id=\"bg\" />\n"
         "\t<audio infile-id=\"bg\" />\n</background>\n"},
        {"mainpage is menu main, start in the menus",
         [] {
             peru::P<CContent> content = newDisc();
             // The page name "mainpage" is written as menu id "main", which is also the default.
             // Other pages keep their names.
             addPage(*content, "mainpage");
             addPage(*content, "extras");
             return content;
         },
         "menus", "<menus default=\"main\">\n\t<menu id=\"main\">\n"},
        {"two up actions write one; each action kind",
         [] {
             // Two actions on one key: the first is written and the second, to b9, is dropped. The
             // play of m1 gets index 1, its place among the movies that the loop below adds.
             return buttonWith([](CButton& b) {
                 b.addUpAction(newAction(CAction::TYPE_PLAY, "", "m1"));
                 b.addUpAction(newAction(CAction::TYPE_SELECT, "b9"));
                 // The disc has neither a button b1 nor a page "extras", yet both targets are
                 // written as given: the writer does not check that they exist.
                 b.addDownAction(newAction(CAction::TYPE_SELECT, "b1"));
                 b.addLeftAction(newAction(CAction::TYPE_PAGE, "mainpage"));
                 b.addRightAction(newAction(CAction::TYPE_PAGE, "extras"));
                 // The select key is written as "enter", and playing everything names the playlist
                 // without an index.
                 b.addAction(Key::KEY_SELECT, newAction(CAction::TYPE_PLAYALL));
             });
         },
         "menus/menu/buttons",
         "<buttons default=\"b0\">\n\t<button id=\"b0\">\n"
         "\t\t<display-rect x=\"72\" y=\"114\" width=\"180\" height=\"57\" />\n"
         "\t\t<color-scheme index=\"1\" />\n"
         "\t\t<action key=\"up\">\n\t\t\t<play playlist=\"main\" index=\"1\" />\n\t\t</action>\n"
         "\t\t<action key=\"down\">\n\t\t\t<select button=\"b1\" />\n\t\t</action>\n"
         "\t\t<action key=\"left\">\n\t\t\t<play menu=\"main\" />\n\t\t</action>\n"
         "\t\t<action key=\"right\">\n\t\t\t<play menu=\"extras\" />\n\t\t</action>\n"
         "\t\t<action key=\"enter\">\n\t\t\t<play playlist=\"main\" />\n\t\t</action>\n"
         "\t</button>\n</buttons>\n"},
        {"play of an id outside the clip map",
         [] {
             // An id that is not among the movies gets index 0, the same as the first movie, and
             // raises no error.
             return buttonWith(
                 [](CButton& b) { b.addUpAction(newAction(CAction::TYPE_PLAY, "", "nowhere")); });
         },
         "menus/menu/buttons/button/action",
         "<action key=\"up\">\n\t<play playlist=\"main\" index=\"0\" />\n</action>\n"},
        {"movie m0: track lists, clip and play",
         [] {
             peru::P<CContent> content = newDisc();
             addInfile(*content, "m0");
             // A background makes no clip, so the golden text lists m0 alone. The video and audio
             // sources refer to the ids of the movie's track lists.
             addInfile(*content, "bg", brm::discmenuxml::CInfile::TYPE_BACKGROUND);
             return content;
         },
         "clips",
         "<clips>\n\t<clip id=\"m0\">\n\t\t<video src=\"#m0_video\" />\n"
         "\t\t<audio src=\"#m0_audio\" />\n\t</clip>\n</clips>\n"},
        {"movie m0 in the playlist",
         [] {
             peru::P<CContent> content = newDisc();
             addInfile(*content, "m0");
             return content;
         },
         "playlists",
         "<playlists>\n\t<playlist id=\"main\">\n\t\t<play clip=\"m0\" menu-entry=\"true\" />\n"
         "\t</playlist>\n</playlists>\n"},
    };
    for (const auto& c : cases) {
        peru::P<CContent> content = c.content();
        // Movies m0 and m1 make the clip map of play actions.
        if (content->getInfiles()->getInfileCount() == 0) {
            // Added after the row's own changes and in this order, which gives m0 index 0 and m1
            // index 1. Rows that bring their own infiles keep them as they are.
            addInfile(*content, "m0");
            addInfile(*content, "m1");
        }
        TiXmlElement root("moviedisc");
        // Fills the bare root element in place, so single elements can then be looked up in the
        // tree instead of being cut out of the text.
        writeAuthoring(*content, root);
        const std::string text = printedAt(root, c.path);
        // The menus golden is just the beginning of the element, so it must be found at position
        // 0. For the empty path a fresh disc is written instead of this row's, because the movies
        // added above would put clips into a text that expects none.
        if (std::string(c.path) == "menus")
            EXPECT_EQ(0u, text.find(c.golden)) << c.name << "\n" << text;
        else if (std::string(c.path).empty())
            EXPECT_EQ(c.golden, authoringXml(*newDisc())) << c.name;
        else
            EXPECT_EQ(c.golden, text) << c.name;
        // Every row also has its whole document checked for being well formed, not just the
        // element that its golden text covers.
        const std::string whole = bytesOf(moviedisc::infilexml::printXmlElement(root));
        EXPECT_EQ(0, runTool("xmllint --noout @FILE@", whole).exitCode) << c.name;
        // Writing again gives the same text (the track-list ids are set again).
        EXPECT_EQ(whole, authoringXml(*content)) << c.name;
    }
}

// Writing changes the disc: it sets the ids of the track lists inside the movie's description. The
// clips refer to them as "#m0_video" and "#m0_audio", so the two spellings must stay in step.
TEST(DvdAuthoringXmlTest, WritingNamesTheMovieTrackLists) {
    peru::P<CContent> content = newDisc();
    addInfile(*content, "m0");
    // Called for its effect on content; the returned text is not needed. The ids have to be read
    // after this call.
    authoringXml(*content);
    peru::P<moviedisc::infilexml::CInfile> description =
        content->getInfiles()->getInfile(0)->getMovieDescription();
    EXPECT_EQ("m0_video", peru::utf8Of(description->getVideoTracklist()->getId()));
    EXPECT_EQ("m0_audio", peru::utf8Of(description->getAudioTracklist()->getId()));
}

TEST(DvdAuthoringXmlTest, DocumentsADvdCannotHoldRaiseTheirTexts) {
    for (const SDvdErrorCase& c : dvdErrorCases()) {
        // A fresh disc for every case, so one case's damage cannot cause the next case's error.
        peru::P<CContent> content = newDisc();
        c.change(*content);
        try {
            authoringXml(*content);
            // Reached when writing raised nothing. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const brm::filesystem::CError& e) {
            EXPECT_EQ(c.text, peru::utf8Of(e.getText()));
            // The type may be null, which is tested first so that a null string is not converted.
            // A type that is present may be anything except "Moviediscerror".
            EXPECT_TRUE(e.getType()->isNull() || peru::utf8Of(e.getType()) != "Moviediscerror");
        }
    }
}

}  // namespace
}  // namespace lumi_test
