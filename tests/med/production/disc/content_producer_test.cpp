// The disc content producers: the content of a disc without menu judged by
// xmllint, and the authoring project of a disc with the default menu theme
// (data/themes/menu) and what the authoring model renders from it.
#include "med/production/disc/menu_content_producer.h"
#include "med/production/disc/no_menu_content_producer.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "authed/data/editable.h"
#include "authed/data/graphic_element_factory.h"
#include "authed/data/project.h"
#include "graphics/element_types.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "med/core/error.h"
#include "peru/string.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Both producers are given the same small video and audio track lists and asked for a disc's
// content. The producer without menu goes straight from constructor to produce, and its XML is
// queried with XPath. The menu producer loads its theme in the constructor, can show its authoring
// project through buildProject, and renders into a work folder in produce. The ids "v" and "a" are
// placeholders that both producers replace with ids starting with "slideshow", which is what
// several tests look for.
const wxString kVideo = "<infile><videotracklist duration=\"10\" id=\"v\"/></infile>";
const wxString kAudio = "<infile><audiotracklist duration=\"10\" id=\"a\"/></infile>";

std::string textOf(const brm::discmenuxml::CContent& content) {
    return peru::utf8Of(content.toXmlString());
}

/// The value of `xpath` in `xml`, by xmllint.
std::string xpath(const std::string& xml, const std::string& path) {
    // runTool puts the text into a file and its name in place of @FILE@. The expression stands in
    // single quotes for the shell, so the paths passed in use double quotes for their own strings.
    std::string value = lumi_test::runTool("xmllint --xpath '" + path + "' @FILE@", xml).output;
    // xmllint ends its output with a newline, which would make the exact comparisons in the tests
    // fail.
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

TEST(CNoMenuContentProducerTest, DisplaySettingsAndTheSlideshowInfile) {
    struct SCase {
        bool pal, bluray, bluray720, wide;
        const char* settings;  // norm format aspect width height
        const char* size;      // the infile's width and height
    };
    // Width and height are 0 for a DVD and filled in for Blu-ray: 1280 by 720 with bluray720 set,
    // otherwise 1920 by 1080. The infile repeats the same numbers. The aspect is written without a
    // colon, as 43 or 169.
    const SCase cases[] = {
        {true, false, false, false, "pal dvd 43 0 0", "0 0"},
        {false, true, true, true, "ntsc bluray 169 1280 720", "1280 720"},
        {true, true, false, false, "pal bluray 43 1920 1080", "1920 1080"},
    };
    for (const SCase& c : cases) {
        auto producer = peru::newObject<CNoMenuContentProducer>(c.pal, c.bluray, c.bluray720,
                                                                c.wide, kVideo, kAudio);
        const std::string xml = textOf(*producer->produce());
        SCOPED_TRACE(xml);
        const std::string settings = "/content/display-settings/@";
        const std::string video = "/content/infiles/infile/video/@";
        // Joining the five attributes with concat needs one xmllint run per case and gives one
        // string in the order noted at SCase::settings. A missing attribute would show up as an
        // empty place between two spaces.
        const std::string got =
            xpath(xml, "concat(string(" + settings + "displayformat), \" \", string(" + settings +
                           "format), \" \", string(" + settings + "aspect), \" \", string(" +
                           settings + "width), \" \", string(" + settings + "height))");
        EXPECT_EQ(c.settings, got);
        EXPECT_EQ(c.size, xpath(xml, "concat(string(" + video + "width), \" \", string(" + video +
                                         "height))"));
        // The given infile ends up nested in another infile, and both carry the id "slideshow".
        // The track lists' own ids "v" and "a" have become "slideshow-video" and
        // "slideshow-audio".
        EXPECT_EQ("slideshow slideshow slideshow-video slideshow-audio",
                  xpath(xml, "concat(string(/content/infiles/infile/@id), \" \", "
                             "string(/content/infiles/infile/infile/@id), \" \", "
                             "string(//videotracklist/@id), \" \", "
                             "string(//audiotracklist/@id))"));
    }
}

TEST(CNoMenuContentProducerTest, ADescriptionTextThatDoesNotParseRaises) {
    // Construction stands outside the expectation on purpose of the check: the broken text is
    // accepted there, and the error must come from produce, where it is parsed.
    auto producer = peru::newObject<CNoMenuContentProducer>(true, false, false, true,
                                                            "<infile><videotrack", kAudio);
    EXPECT_ANY_THROW(producer->produce());
}

class CMenuContentProducerTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        // Image handlers are global to the process, so they are added only if the PNG one is
        // absent. Adding them twice would leave duplicates in wx's list.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        // As the editor registers them: the disc-menu elements before the skins.
        graphics::registerGraphicElementFactory(
            peru::newObject<authed::data::CGraphicElementFactory>());
        graphics::registerGraphicElementFactory(
            peru::newObject<graphics::skin::CGraphicElementSkinFactory>());
    }

    peru::P<CMenuContentProducer> producer(bool bluray, bool bluray720, bool wide,
                                           const char* theme = "simplemenu.authedtheme") {
        const wxFileName folder = wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/themes/menu");
        // The menu is rendered into the test's own temporary folder. Constructing the object
        // already loads the theme, so a bad theme raises from this helper and not from a later
        // call.
        return peru::newObject<CMenuContentProducer>(
            true, bluray, bluray720, wide, kVideo, kAudio, folder,
            wxFileName(folder.GetPath(), theme),
            wxFileName::DirName(wxString::FromUTF8(m_work.path())), "HOLIDAY");
    }

    lumi_test::CTempFolder m_work;
};

TEST_F(CMenuContentProducerTest, ThePageFollowsTheAspectsTemplate) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        peru::P<authed::data::CProject> project = producer(false, false, wide)->buildProject();
        ASSERT_EQ(1, project->getPageCount());
        peru::P<authed::data::CPage> page = project->getPage(0);
        EXPECT_TRUE(page->isMain());
        EXPECT_EQ(authed::data::kUsageMainMenu, page->getUsage());
        const graphics::SRect box = page->getDocument()->getContentBox();
        EXPECT_EQ(160, box.width);
        // Both pages are 160 units wide and the height follows the aspect: 160 * 9 / 16 = 90 for
        // wide, 160 * 3 / 4 = 120 otherwise.
        EXPECT_EQ(wide ? 90 : 120, box.height);
        // The template's background covers its whole page.
        EXPECT_NEAR(wide ? 90 : 120, page->getDocument()->getBoundingBox().height, 1);
    }
}

TEST_F(CMenuContentProducerTest, TheSlideshowKeepsItsSizeAndIds) {
    struct SCase {
        bool bluray, bluray720;
        int32_t discType, width, height;
    };
    // The slideshow in a DVD project is 1920 by 1080, unlike the 0 by 0 in the content of a DVD
    // without menu. Only the 720 variant of Blu-ray lowers it to 1280 by 720.
    const SCase cases[] = {{false, false, authed::data::kDiscDvd, 1920, 1080},
                           {true, true, authed::data::kDiscBluray720, 1280, 720},
                           {true, false, authed::data::kDiscBluray1080, 1920, 1080}};
    for (const SCase& c : cases) {
        peru::P<authed::data::CProject> project =
            producer(c.bluray, c.bluray720, true)->buildProject();
        EXPECT_EQ(c.discType, project->getDiscType());
        ASSERT_EQ(1, project->getMovieCount());
        EXPECT_EQ(c.width, project->getMovie(0)->getWidth());
        EXPECT_EQ(c.height, project->getMovie(0)->getHeight());
        // The project holds its movies through a common base type. The pointer is checked with
        // ASSERT because the text is read through it right after.
        auto* slideshow = dynamic_cast<authed::data::CSlideshow*>(project->getMovie(0).get());
        ASSERT_TRUE(slideshow);
        const std::string text(slideshow->getMoviediscText().utf8_str());
        EXPECT_NE(std::string::npos, text.find("id=\"slideshow\"")) << text;
        EXPECT_NE(std::string::npos, text.find("id=\"slideshow-video\"")) << text;
        EXPECT_NE(std::string::npos, text.find("id=\"slideshow-audio\"")) << text;
    }
}

TEST_F(CMenuContentProducerTest, TheRenderedMenuHasAPageWithButtons) {
    peru::P<CMenuContentProducer> menu = producer(false, false, false);
    const std::string xml = textOf(*menu->produce());
    EXPECT_FALSE(std::filesystem::is_empty(m_work.path()));
    // Releasing the producer deletes the work folder with the rendered menu, so the folder's
    // content has to be checked before this line. The XML was already copied into a string and
    // stays usable.
    menu = nullptr;
    EXPECT_FALSE(std::filesystem::exists(m_work.path())) << "the rendered menu stays behind";
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", xml).exitCode);
    EXPECT_EQ("43", xpath(xml, "string(/content/display-settings/@aspect)"));
    // The XPath count comes back as text, so it is compared with "0". The number of buttons
    // depends on the theme, and the test asks only for at least one.
    EXPECT_NE("0", xpath(xml, "count(/content/menu//button)")) << xml;
}

TEST_F(CMenuContentProducerTest, AMissingOrCorruptThemeRaises) {
    // Nothing but the constructor runs here, so a missing theme is reported before any project is
    // built.
    EXPECT_THROW(producer(false, false, true, "missing.authedtheme"), CError);
    const std::string broken = m_work.path() + "/broken.authedtheme";
    // The file starts with the signature of a ZIP entry and then breaks off, so it looks like an
    // archive at first but has no directory to read. The shell's printf turns the octal escapes
    // into bytes.
    lumi_test::runTool("printf 'PK\\003\\004 cut' > '" + broken + "'");
    const wxFileName folder = wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/themes/menu");
    EXPECT_ANY_THROW(peru::newObject<CMenuContentProducer>(
        true, false, false, true, kVideo, kAudio, folder, wxFileName(wxString::FromUTF8(broken)),
        wxFileName::DirName(wxString::FromUTF8(m_work.path())), "X"));
}

TEST_F(CMenuContentProducerTest, ADamagedThemeNamesItselfAndTheDamage) {
    // The shipped theme with a movie image on its pages whose movie file's
    // stored name holds a path.
    const std::string source = LUMI_PROGRAM_DATA_DIR "/themes/menu/simplemenu.authedtheme";
    const std::string damaged = m_work.path() + "/damaged.authedtheme";
    // The archive is copied entry by entry, with only theme.xml altered. The image element is
    // inserted before each closing graphic-document tag, so every such document in the theme gets
    // it. The script travels as the tool's input file, and the two archive paths follow as
    // arguments.
    const char* script = R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as old, zipfile.ZipFile(sys.argv[2], "w") as new:
    for name in old.namelist():
        data = old.read(name)
        if name == "theme.xml":
            data = data.replace(b"</graphic-document>", b'<animation type-name="movie-image">'
                b'<movie type="movie-file"><filename name="a/b"/></movie></animation>'
                b"</graphic-document>")
        new.writestr(name, data)
)";
    ASSERT_EQ(
        0,
        lumi_test::runTool("python3 @FILE@ '" + source + "' '" + damaged + "'", script).exitCode);
    // Remembered so that the last check can show that loading the damaged theme raised a proper
    // error without also tripping an assertion on the way.
    const int assertions = lumi_test::failedAssertions();
    const wxFileName folder = wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/themes/menu");
    try {
        peru::newObject<CMenuContentProducer>(
            true, true, true, true, kVideo, kAudio, folder, wxFileName(wxString::FromUTF8(damaged)),
            wxFileName::DirName(wxString::FromUTF8(m_work.path())), "X");
        ADD_FAILURE() << "the damaged theme was taken";
    } catch (const CError& error) {
        EXPECT_EQ(kMissingResource, error.getCode());
        // The message has two parts: the theme file that could not be loaded and, on a new line,
        // the cause found inside it. The cause quotes the stored name "a/b", which is refused
        // because of its slash.
        EXPECT_EQ("could not load the disc menu theme " + damaged +
                      ":\nThe file name \"a/b\" holds a path.",
                  error.getString());
    }
    EXPECT_EQ(assertions, lumi_test::failedAssertions());
}

}  // namespace
}  // namespace med
