// The disc-menu document root: its exact text, a full round trip judged by
// xmllint, and the error texts of writing and reading.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "brm/discmenuxml/node_fixture.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "support/error_text.h"
#include "support/outside_tool.h"

namespace {

using namespace brm::discmenuxml;
using lumi_test::bytesOf;
using lumi_test::errorTextOf;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

// The reading tests paste this text between infile tags, so a description has to be accepted there
// in the same form as it is printed on its own.
std::string descriptionText(bool withAudio) {
    return bytesOf(moviedisc::infilexml::xmlNodeToString(*lumi_test::smallDescription(withAudio),
                                                         "infile"));
}

// Leaves the display format alone: a new object already has one, which the small document prints
// as "pal". The format has to be set, since writing refuses a document without it.
void setDvd(CContent& content) {
    P<CDisplaySettings> settings = content.getDisplaySettings();
    settings->setFormat(CDisplaySettings::FORMAT_DVD);
    settings->setAspect(CDisplaySettings::ASPECT_169);
    settings->setWidth(720);
    settings->setHeight(576);
}

P<CInfile> movieInfile(const char* id, int32_t type, bool withAudio) {
    P<CInfile> infile = peru::newObject<CInfile>();
    infile->setId(id);
    infile->setType(type);
    infile->setMovieDescription(lumi_test::smallDescription(withAudio));
    return infile;
}

// Builds a new document on every call, so a test may damage its copy freely. The ids tie the parts
// together: the page background and the play action name movie0, the hover names hover0, and the
// focused id is that of the button.
P<CContent> fullDocument() {
    P<CContent> content = peru::newObject<CContent>();
    setDvd(*content);
    P<CInfile> movie = movieInfile("movie0", CInfile::TYPE_MOVIE, true);
    movie->setSubtype(CInfile::SUBTYPE_SLIDESHOW);
    // Holds characters of two and three bytes in UTF-8, so a loss in either conversion shows up in
    // the round trip.
    movie->setTitle(u"Ferien \u00fc \u540d");
    movie->setNormalizeAudio(true);
    movie->setWidth(720);
    movie->setHeight(576);
    movie->addChapter(0);
    movie->addChapter(12.5);
    content->getInfiles()->addInfile(movie);
    // Has no audio track, which reading accepts for a dependent infile but not for a movie.
    content->getInfiles()->addInfile(movieInfile("hover0", CInfile::TYPE_DEPENDENT, false));

    P<CPage> page = peru::newObject<CPage>();
    // Writing a menu that has pages requires one with exactly this id, as the last case of
    // WritingErrors shows.
    page->setId("mainpage");
    page->setTitle(u"Men\u00fc");
    page->setFocusedId("page0.button0");
    page->getBackground()->setInfileId("movie0");
    page->getHover()->setInfileId("hover0");
    page->getPalette()->set(1, 0xFFFF0000u);
    P<CButton> button = peru::newObject<CButton>();
    button->setId("page0.button0");
    button->setRect(0.1, 0.2, 0.3, 0.125);
    P<CState> normal = peru::newObject<CState>();
    normal->setSource(u"/tmp/b\u00e4r/normal.png");
    button->addState(normal);
    P<CAction> play = peru::newObject<CAction>();
    play->setInfileId("movie0");
    play->setChapter(2);
    button->addSelectAction(play);
    page->addButton(button);
    content->getMenu()->getPages()->addPage(page);
    return content;
}

TEST(CContentTest, SmallDocumentPrintsExactly) {
    P<CContent> content = peru::newObject<CContent>();
    setDvd(*content);
    // An empty page list is written without complaint, so the demand for a main page does not
    // apply here. The empty lists still print their own elements.
    EXPECT_EQ(bytesOf(content->toXmlString()),
              "<content>\n"
              "\t<display-settings format=\"dvd\" aspect=\"169\" displayformat=\"pal\" "
              "width=\"720\" height=\"576\" />\n"
              "\t<infiles />\n"
              "\t<menu>\n"
              "\t\t<pages />\n"
              "\t</menu>\n"
              "</content>\n");
}

TEST(CContentTest, FullDocumentPassesXmllintAndReadsBackEqual) {
    const String text = fullDocument()->toXmlString();
    const std::string bytes = bytesOf(text);
    // Error messages and the exit status land in the same output. Exactly "0" and a line end
    // therefore means that xmllint succeeded and had nothing to say.
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@ 2>&1; echo $?", bytes).output, "0\n");
    // Chapter times are printed with four decimals, so 12.5 becomes 12.5000.
    EXPECT_NE(bytes.find("<chapter time=\"12.5000\" />"), std::string::npos);
    // The escapes are the UTF-8 bytes of the two characters: C3 BC for the u with two dots, E5 90
    // 8D for the ideograph.
    EXPECT_NE(bytes.find("title=\"Ferien \xC3\xBC \xE5\x90\x8D\""), std::string::npos);

    P<CContent> again = CContent::fromXmlString(text);
    // Equal text after a second writing shows that nothing written gets lost in reading. The
    // getters below then check that the values also arrived in the right members.
    EXPECT_EQ(bytesOf(again->toXmlString()), bytes);
    P<CInfile> movie = again->getInfiles()->getInfile(0);
    EXPECT_EQ(movie->getTitle(), String(u"Ferien \u00fc \u540d"));
    EXPECT_TRUE(movie->getNormalizeAudio());
    EXPECT_EQ(movie->getChapterCount(), 2);
    EXPECT_DOUBLE_EQ(movie->getChapter(1), 12.5);
    EXPECT_EQ(movie->getSubtype(), CInfile::SUBTYPE_SLIDESHOW);
    EXPECT_TRUE(movie->isMovieOrBackground());
    EXPECT_FALSE(again->getInfiles()->getInfile(1)->isMovieOrBackground());
    P<CButton> button = again->getMenu()->getPages()->getPage(0)->getButton(0);
    EXPECT_EQ(button->getState(0)->getSource(), String(u"/tmp/b\u00e4r/normal.png"));
    EXPECT_EQ(button->getAction(CButton::KEY_SELECT, 0)->getChapter(), 2);
    EXPECT_EQ(again->getMenu()->getPages()->getPage(0)->getPalette()->get(1), 0xFFFF0000u);
}

TEST(CContentTest, WritingErrors) {
    struct SCase {
        const char* name;
        // Makes one change to a document that is otherwise valid, so the error raised can come
        // only from that change.
        std::function<void(CContent&)> change;
        const char* text;
    };
    const SCase cases[] = {
        {"fresh document", [](CContent& c) { c.getDisplaySettings()->setFormat(-1); },
         "unknown format"},
        {"aspect", [](CContent& c) { c.getDisplaySettings()->setAspect(2); }, "unknown aspect"},
        {"display format", [](CContent& c) { c.getDisplaySettings()->setDisplayFormat(0); },
         "unknown display format"},
        {"infile id", [](CContent& c) { c.getInfiles()->getInfile(0)->setId(""); },
         "id was not set for infile node"},
        {"infile type", [](CContent& c) { c.getInfiles()->getInfile(0)->setType(4); },
         "unknown infile type"},
        {"infile subtype", [](CContent& c) { c.getInfiles()->getInfile(0)->setSubtype(5); },
         "unknown infile subtype"},
        {"no main page",
         [](CContent& c) { c.getMenu()->getPages()->getPage(0)->setId("main"); },
         "menupages does not contains no \"mainpage\" id"},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Has to be made anew inside the loop: damage left from an earlier case could raise its
        // own error first and hide the one expected.
        P<CContent> content = fullDocument();
        entry.change(*content);
        EXPECT_EQ(errorTextOf<CDiscMenuError>([&] { content->toXmlString(); }),
                  String(entry.text));
    }
    // A new document is not ready for writing. Its display settings have no format yet, and that
    // is the error reported.
    EXPECT_EQ(errorTextOf<CDiscMenuError>([] { peru::newObject<CContent>()->toXmlString(); }),
              String("unknown format"));
}

// Leaves out width and height, which reading does not demand, so cases that use it get past the
// settings to the error they are about.
const char kSettings[] =
    "<display-settings format=\"bluray\" aspect=\"43\" displayformat=\"ntsc\" />";

// Attributes and children are inserted as raw text without escaping, which lets a case leave out
// an attribute or add a wrong element.
std::string infileElement(const std::string& attributes, const std::string& children) {
    return "<infile " + attributes + ">" + children + "</infile>";
}

TEST(CContentTest, ReadingErrors) {
    const std::string movie = descriptionText(true);
    // Has a picture track but no audio track, which is enough to make a movie infile fail.
    const std::string silent = descriptionText(false);
    struct SCase {
        std::string xml;
        const char* text;
    };
    const SCase cases[] = {
        {"<content><menu/><infiles/></content>", "display-settingsnode is missing"},
        {std::string("<content>") + kSettings + "<infiles/></content>", "menunode is missing"},
        {std::string("<content>") + kSettings + "<menu/></content>", "infilenode is missing"},
        {"<content><display-settings format=\"dvd\" aspect=\"4:3\" displayformat=\"pal\"/>"
         "<menu/><infiles/></content>",
         "unknown aspect ratio"},
        {"<content><display-settings format=\"dvd\" aspect=\"43\" displayformat=\"PAL\"/>"
         "<menu/><infiles/></content>",
         "unknown display format"},
        {"<content><display-settings aspect=\"43\" displayformat=\"pal\"/>"
         "<menu/><infiles/></content>",
         "unknown format"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("type=\"movie\" subtype=\"movie\"", movie) + "</infiles></content>",
         "id was not set for infile node"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("id=\"a\" subtype=\"movie\"", movie) + "</infiles></content>",
         "unknown infile type"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("id=\"a\" type=\"movie\" subtype=\"film\"", movie) +
             "</infiles></content>",
         "unknown infile subtype"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("id=\"a\" type=\"movie\" subtype=\"movie\"", movie + "<audio/>") +
             "</infiles></content>",
         "invalid element found in infile node"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("id=\"a\" type=\"movie\" subtype=\"movie\"", silent) +
             "</infiles></content>",
         "video or audio xml was not set in infile node"},
        {std::string("<content>") + kSettings + "<menu/><infiles>" +
             infileElement("id=\"a\" type=\"dependent\" subtype=\"movie\"", "") +
             "</infiles></content>",
         "video or audio xml was not set in infile node"},
        {"<content><display-settings/>", "disc menu text could not be parsed"},
        {"<content>\n<menu>\n</content>", "disc menu text could not be parsed (line 3)"},
        {"<menu/>", "disc menu text has no content element"},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.xml);
        // The conversion to String runs inside the checked call, next to the reading, and the
        // error has to be a CDiscMenuError even when the XML itself is broken.
        EXPECT_EQ(errorTextOf<CDiscMenuError>([&] {
                      CContent::fromXmlString(String::fromCodePage(entry.xml.c_str(), -1));
                  }),
                  String(entry.text));
    }
}

TEST(CContentTest, LenientReadingRules) {
    // A dependent infile needs no sound; chapters are any child with a time;
    // a menu without pages keeps an empty list and writes one back.
    const std::string xml =
        std::string("<content>") + kSettings + "<menu/><infiles><other/>" +
        infileElement("id=\"h\" type=\"dependent\" subtype=\"movie\" normalize-audio=\"x\"",
                      descriptionText(false) +
                          "<video width=\"1920\"/><chapters><chapter time=\"1.5\"/>"
                          "<mark time=\"3\"/><chapter/></chapters>") +
        "</infiles></content>";
    P<CContent> content = CContent::fromXmlString(String::fromCodePage(xml.c_str(), -1));
    // The unknown element in front of the infile is skipped, not refused. Inside an infile the
    // rule is stricter, as the audio case in ReadingErrors shows.
    ASSERT_EQ(content->getInfiles()->getInfileCount(), 1);
    P<CInfile> infile = content->getInfiles()->getInfile(0);
    EXPECT_EQ(infile->getWidth(), 1920);
    // The video element gives only a width, and the missing height reads as 0 without an error.
    EXPECT_EQ(infile->getHeight(), 0);
    // The value "x" is not refused either and counts as false.
    EXPECT_FALSE(infile->getNormalizeAudio());
    // Of the three children, the chapter at 1.5 and the mark at 3 count, while the chapter without
    // a time is dropped. That leaves 2, with the mark at index 1.
    ASSERT_EQ(infile->getChapterCount(), 2);
    EXPECT_DOUBLE_EQ(infile->getChapter(1), 3);
    EXPECT_EQ(content->getDisplaySettings()->getFormat(), CDisplaySettings::FORMAT_BLURAY);
    EXPECT_EQ(content->getDisplaySettings()->getDisplayFormat(), CDisplaySettings::DISPLAY_NTSC);
    // The document was read with a bare menu element, so the pages element found here comes from
    // writing the empty list.
    EXPECT_NE(bytesOf(content->toXmlString()).find("\t<menu>\n\t\t<pages />\n\t</menu>"),
              std::string::npos);
}

}  // namespace
