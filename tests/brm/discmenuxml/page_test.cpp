// Menu pages, buttons, states, actions and the DVD palette: exact element
// texts, the palette's positions, and the error texts of writing and reading.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "brm/discmenuxml/node_fixture.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "peru/parse_error.h"
#include "support/error_text.h"

namespace page_test {
namespace {

using namespace brm::discmenuxml;
using lumi_test::errorTextOf;
using lumi_test::printed;
using lumi_test::readAs;
using lumi_test::readInto;
using peru::P;
using peru::String;

// Builds an action without checking anything: the tests also pass the invalid type 5, which is
// rejected when the page is printed and not here.
P<CAction> action(int32_t type, const char* target) {
    P<CAction> result = peru::newObject<CAction>();
    result->setType(type);
    result->setTarget(target);
    return result;
}

TEST(CDVDPaletteTest, WritesOpaqueEntriesAtTheirPositions) {
    P<CDVDPalette> palette = peru::newObject<CDVDPalette>();
    // Position 0 stays unset, so the expected text starts at index 1. The colour attribute is the
    // whole ARGB value in decimal: 0xFFFF0000 becomes 4294901760, and the same value is split
    // again into alpha 255, red 255, green 0 and blue 0.
    palette->set(1, 0xFFFF0000u);
    palette->set(2, 0xFF0000FFu);
    const std::string text = printed(*palette, "dvd-palette");
    // Comparing the whole text also pins the order of the attributes, the tabs and the blank
    // before each closing slash.
    EXPECT_EQ(text,
              "<dvd-palette>\n"
              "\t<entry color=\"4294901760\" index=\"1\" alpha=\"255\" red=\"255\" green=\"0\" "
              "blue=\"0\" />\n"
              "\t<entry color=\"4278190335\" index=\"2\" alpha=\"255\" red=\"0\" green=\"0\" "
              "blue=\"255\" />\n"
              "</dvd-palette>\n");

    // Reading it back into a palette with other colours puts each entry
    // where it was and leaves the transparent position alone.
    P<CDVDPalette> again = peru::newObject<CDVDPalette>();
    // This value has no entry in the text, so it survives only if reading changes the listed
    // positions and does not clear the palette first.
    again->set(0, 0x12345678u);
    readInto(*again, text);
    EXPECT_EQ(again->get(0), 0x12345678u);
    EXPECT_EQ(again->get(1), 0xFFFF0000u);
    EXPECT_EQ(again->get(2), 0xFF0000FFu);
}

TEST(CDVDPaletteTest, EdgeCases) {
    P<CDVDPalette> white = peru::newObject<CDVDPalette>();
    // The largest 32-bit value: printed as a signed number it would come out as -1 instead of
    // 4294967295.
    white->set(0, 0xFFFFFFFFu);
    EXPECT_NE(printed(*white, "dvd-palette")
                  .find("color=\"4294967295\" index=\"0\" alpha=\"255\" red=\"255\" "
                        "green=\"255\" blue=\"255\""),
              std::string::npos);

    // Four entries that must be skipped without an error: an index past the end, an index that is
    // no number, a missing colour and an element with another name. Were "x" read as 0, position 0
    // would hold 6; were the element name ignored, position 2 would hold 7.
    P<CDVDPalette> palette = readAs<CDVDPalette>(
        "<dvd-palette><entry index=\"3\" color=\"5\"/><entry index=\"x\" color=\"6\"/>"
        "<entry index=\"1\"/><other index=\"2\" color=\"7\"/></dvd-palette>");
    EXPECT_EQ(palette->get(0), 0u);
    EXPECT_EQ(palette->get(1), 0u);
    EXPECT_EQ(palette->get(2), 0u);

    // A bad index is skipped, but a bad colour stops the reading, and with the parser's error type
    // rather than CDiscMenuError.
    EXPECT_EQ(errorTextOf<peru::CParseError>([] {
                  readAs<CDVDPalette>("<dvd-palette><entry index=\"0\" color=\"12x\"/></dvd-palette>");
              }),
              String("Error parsing integer."));
    // The palette has the positions 0 to 2, so these are the nearest invalid values on both sides.
    // Direct access throws for index 3, while the reader above passes over it.
    for (int32_t index : {-1, 3})
        EXPECT_EQ(errorTextOf<CDiscMenuError>([&] { palette->get(index); }),
                  String("invalid index for DVDPalette"));
    EXPECT_EQ(errorTextOf<CDiscMenuError>([&] { palette->set(3, 1); }),
              String("invalid index for DVDPalette"));
}

TEST(CButtonTest, PrintsRectangleStatesAndActionsExactly) {
    P<CButton> button = peru::newObject<CButton>();
    button->setId("page3.button0");
    // The button's rectangle keeps fractions and is printed with four decimals, so 12.5 becomes
    // 12.5000.
    button->setRect(0.1, 0.25, 0.5, 12.5);
    P<CState> hover = peru::newObject<CState>();
    hover->setName(CState::NAME_HOVER);
    hover->setSource("/menu/b0_hover.png");
    // A state's rectangle is cut to whole numbers towards zero: -3.7 gives -3, where rounding down
    // would give -4, and 12.9 gives 12. A height of 0 is accepted here, unlike in the button's own
    // rectangle.
    hover->setRect(-3.7, 2, 12.9, 0);
    button->addState(hover);
    // A play action is written with its infile id and without its target, so the word "ignored"
    // must not turn up in the text below.
    P<CAction> play = action(CAction::TYPE_PLAY, "ignored");
    play->setInfileId("movie0");
    button->addSelectAction(play);
    // Two actions on one key, to show that they are written in the order they were added.
    button->addUpAction(action(CAction::TYPE_SELECT, "page3.button1"));
    button->addUpAction(action(CAction::TYPE_PAGE, "mainpage"));
    button->addDownAction(action(CAction::TYPE_PLAYALL, "x"));

    // Keys without actions, here left and right, get no element at all, and the play action has no
    // chapter attribute because none was set.
    EXPECT_EQ(printed(*button, "button"),
              "<button x=\"0.1000\" y=\"0.2500\" width=\"0.5000\" height=\"12.5000\" "
              "id=\"page3.button0\">\n"
              "\t<states>\n"
              "\t\t<state name=\"hover\" src=\"/menu/b0_hover.png\" rect_x=\"-3\" rect_y=\"2\" "
              "rect_width=\"12\" rect_height=\"0\" />\n"
              "\t</states>\n"
              "\t<onSelect>\n"
              "\t\t<action type=\"play\" infile-id=\"movie0\" />\n"
              "\t</onSelect>\n"
              "\t<onUp>\n"
              "\t\t<action type=\"select\" target=\"page3.button1\" />\n"
              "\t\t<action type=\"page\" target=\"mainpage\" />\n"
              "\t</onUp>\n"
              "\t<onDown>\n"
              "\t\t<action type=\"playall\" target=\"x\" />\n"
              "\t</onDown>\n"
              "</button>\n");

    P<CButton> again = readAs<CButton>(printed(*button, "button"));
    EXPECT_EQ(again->getActionCount(CButton::KEY_UP), 2);
    EXPECT_EQ(again->getActionCount(CButton::KEY_LEFT), 0);
    // The text does contain target="x" for the playall action, but reading does not take it over,
    // so the target comes back empty.
    EXPECT_EQ(again->getAction(CButton::KEY_DOWN, 0)->getTarget(), String(""));
    // The width went out as 12, so the fraction of 12.9 is lost for good after one round trip.
    EXPECT_EQ(again->findState(CState::NAME_HOVER)->getWidth(), 12);
    // A state that does not exist gives an empty pointer and no error, so callers must test the
    // result before using it.
    EXPECT_FALSE(again->findState(CState::NAME_NORMAL));
    EXPECT_DOUBLE_EQ(again->getHeight(), 12.5);
}

TEST(CButtonTest, ReadingIsLenientWhereTheFormatAllows) {
    // The element names below states and onSelect are not checked: "picture" is read as a state
    // and "go" as an action. Missing rectangle attributes become 0, and a play action takes over
    // its target when reading although it is not written.
    P<CButton> button = readAs<CButton>(
        "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><states><picture name=\"normal\" "
        "src=\"a.png\" rect_x=\"4\"/></states><onSelect><go type=\"play\" infile-id=\"m\" "
        "chapter=\"3\" target=\"t\"/></onSelect></button>");
    ASSERT_EQ(button->getStateCount(), 1);
    EXPECT_EQ(button->getState(0)->getX(), 4);
    EXPECT_EQ(button->getState(0)->getWidth(), 0);
    P<CAction> play = button->getAction(CButton::KEY_SELECT, 0);
    EXPECT_EQ(play->getChapter(), 3);
    EXPECT_EQ(play->getTarget(), String("t"));
    // A button with no states element is valid and simply has none.
    EXPECT_EQ(readAs<CButton>("<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>")
                  ->getStateCount(),
              0);
}

TEST(CPageTest, EmptyFocusedIdIsWrittenAndReadBack) {
    P<CPage> page = peru::newObject<CPage>();
    page->setId("page1");
    // The background needs an infile id or printing fails; the hover element may stay empty and is
    // still written. The action palette was never filled, so no element for it is expected.
    page->getBackground()->setInfileId("movie0");
    const std::string text = printed(*page, "page");
    EXPECT_EQ(text,
              "<page id=\"page1\" focused-id=\"\">\n"
              "\t<background infile-id=\"movie0\" />\n"
              "\t<hover infile-id=\"\" />\n"
              "\t<dvd-palette />\n"
              "</page>\n");
    P<CPage> again = readAs<CPage>(text);
    EXPECT_EQ(again->getFocusedId(), String(""));
    EXPECT_EQ(again->getHover()->getInfileId(), String(""));
}

TEST(CPageTest, AnActionPaletteIsWrittenOnlyWhenGivenAndReadBack) {
    P<CPage> page = peru::newObject<CPage>();
    page->setId("page1");
    page->getBackground()->setInfileId("movie0");
    // 0xFFC87800 is 4291328000 in decimal, the colour looked for in the text below.
    page->getActionPalette()->set(0, 0xFFC87800u);
    const std::string text = printed(*page, "page");
    // The ordinary palette is written even when it is empty, and it comes before the action
    // palette.
    EXPECT_NE(text.find("\t<dvd-palette />\n"
                        "\t<dvd-action-palette>\n"
                        "\t\t<entry color=\"4291328000\" index=\"0\""),
              std::string::npos)
        << text;
    P<CPage> again = readAs<CPage>(text);
    EXPECT_EQ(again->getActionPalette()->get(0), 0xFFC87800u);
    // The two palettes share the entry format, so this makes sure that the action palette's entry
    // did not land in the ordinary one.
    EXPECT_TRUE(again->getPalette()->isTransparent());
    EXPECT_FALSE(again->getActionPalette()->isTransparent());
}

TEST(CPageTest, WritingErrors) {
    struct SCase {
        const char* name;
        std::function<void(CPage&)> change;
        const char* text;
    };
    // Each change spoils one thing in a page that is otherwise valid. The setters accept the bad
    // values, such as state name 2 or action type 5, and the error comes from printing. For the
    // button size, a height of 0 is enough even with a width of 0.5.
    const SCase cases[] = {
        {"page id", [](CPage& p) { p.setId(""); }, "no id was set for page"},
        {"background", [](CPage& p) { p.getBackground()->setInfileId(""); },
         "no infile was set for background tag"},
        {"button size", [](CPage& p) { p.getButton(0)->setRect(0, 0, 0.5, 0); },
         "button has no width and height"},
        {"state source", [](CPage& p) { p.getButton(0)->getState(0)->setSource(""); },
         "sourcefile not set in state node"},
        {"state name", [](CPage& p) { p.getButton(0)->getState(0)->setName(2); },
         "unknown state name"},
        {"action type",
         [](CPage& p) { p.getButton(0)->addLeftAction(action(5, "x")); },
         "unknown action type"},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        P<CPage> page = peru::newObject<CPage>();
        page->setId("mainpage");
        page->getBackground()->setInfileId("movie0");
        P<CButton> button = peru::newObject<CButton>();
        button->setRect(0, 0, 0.5, 0.5);
        // No name is set, yet the page prints, so a new state already has a valid name. When
        // reading, by contrast, a missing name is an error.
        P<CState> state = peru::newObject<CState>();
        state->setSource("a.png");
        button->addState(state);
        page->addButton(button);
        // Printing the unspoiled page first proves that it is valid; without this, the expected
        // error could come from the setup instead of the change.
        printed(*page, "page");
        entry.change(*page);
        EXPECT_EQ(errorTextOf<CDiscMenuError>([&] { printed(*page, "page"); }),
                  String(entry.text));
    }
}

TEST(CPageTest, ReadingErrors) {
    const std::string background = "<background infile-id=\"m\"/>";
    // The page element is left open on purpose: each case adds its faulty child and the closing
    // tag. Id and background are valid here, so the error must come from that child.
    const std::string open = "<page id=\"p\">" + background;
    struct SCase {
        std::string xml;
        const char* text;
    };
    // The page id is checked before the background: the second case lacks both and reports the id.
    // A missing attribute and a wrong value have separate messages for state names and action
    // types, while a missing and an empty page id share one. Unknown children are refused directly
    // below the page, though not below states.
    const SCase cases[] = {
        {"<page>" + background + "</page>", "no id was set for page"},
        {"<page id=\"\"/>", "no id was set for page"},
        {open + "<buttons/></page>", "unknown childnode in page"},
        {"<page id=\"p\"><background/></page>", "no infile was set for background tag"},
        {open + "<button x=\"0\" width=\"1\" height=\"1\"/></page>",
         "size constraints were not set in button element"},
        {open + "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><states><state src=\"a\"/>"
                "</states></button></page>",
         "statename was not set"},
        {open + "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><states><state "
                "name=\"pressed\" src=\"a\"/></states></button></page>",
         "unknown state name"},
        {open + "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><states><state "
                "name=\"normal\" src=\"\"/></states></button></page>",
         "sourcefile not set in state node"},
        {open + "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><onUp><action/></onUp>"
                "</button></page>",
         "no type is set for action"},
        {open + "<button x=\"0\" y=\"0\" width=\"1\" height=\"1\"><onUp><action "
                "type=\"jump\"/></onUp></button></page>",
         "unknown action type"},
    };
    for (const SCase& entry : cases) {
        // The cases have no names, so the XML itself identifies the one that failed.
        SCOPED_TRACE(entry.xml);
        EXPECT_EQ(errorTextOf<CDiscMenuError>([&] { readAs<CPage>(entry.xml); }),
                  String(entry.text));
    }
}

}  // namespace
}  // namespace page_test
