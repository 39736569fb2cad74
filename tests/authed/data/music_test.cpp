// Page music: its XML form, a movie shared with other owners through one
// store job, and stored names that hold a path.
#include "authed/data/music.h"

#include <memory>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "authed/data/editable.h"
#include "authed/data/movie_file.h"
#include "authed/data/movie_theme.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "support/error_text.h"

namespace authed::data {
namespace {

TEST(CMusicTest, RoundTripsAFileAndKeepsTheMovieWithoutChild) {
    CMusic music;
    music.setFileName(wxFileName("/music/Lied 1.mp3"));
    music.setDuration(93.5);
    music.setDurationPercent(40);
    wxXmlNode node(wxXML_ELEMENT_NODE, "music");
    music.writeXml(&node, peru::newObject<graphics::CBase64Resources>());
    // Without a movie no child is written, which is what makes the second half of this test
    // possible.
    EXPECT_FALSE(wxutil::findXmlChild(&node, "movie"));

    CMusic read;
    peru::P<CMovie> kept = peru::newObject<CSlideshow>();
    // The movie is set before the read, because a missing child must leave it alone. A movie's
    // chapters behave differently: there a missing child empties the list.
    read.setMovie(kept);
    read.readXml(&node, peru::newObject<graphics::CBase64Resources>());
    EXPECT_EQ(read.getFileName().GetFullPath(), "/music/Lied 1.mp3");
    EXPECT_DOUBLE_EQ(read.getDuration(), 93.5);
    EXPECT_DOUBLE_EQ(read.getDurationPercent(), 40);
    EXPECT_EQ(read.getMovie().get(), kept.get());
}

TEST(CMusicTest, SharesAStoredMovieWithATheme) {
    peru::P<CSlideshow> slideshow = peru::newObject<CSlideshow>();
    slideshow->setTitle("Urlaub");
    CMusic music;
    music.setMovie(slideshow);
    CMovieTheme theme;
    theme.addMovie(slideshow);

    wxXmlNode root(wxXML_ELEMENT_NODE, "page");
    // Giving the parent to the constructor links each node into `root`, which deletes them at the
    // end of the test.
    wxXmlNode* musicNode = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "music");
    wxXmlNode* themeNode = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "movie");
    // Both owners write through one store, so the slideshow they share is recognised as the same
    // movie.
    peru::P<graphics::CBase64Resources> out = peru::newObject<graphics::CBase64Resources>();
    music.writeXml(musicNode, out);
    theme.writeXml(themeNode, out);

    // The reads share one store too. With a store for each, the music and the theme would build
    // separate slideshows and the last check would fail.
    peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
    CMusic readMusic;
    readMusic.readXml(musicNode, in);
    CMovieTheme readTheme;
    readTheme.readXml(themeNode, in);
    ASSERT_TRUE(readMusic.getMovie());
    EXPECT_EQ(readMusic.getMovie()->getKind(), kSlideshow);
    EXPECT_EQ(readMusic.getMovie()->getTitle(), "Urlaub");
    ASSERT_EQ(readTheme.getMovieCount(), 1);
    EXPECT_EQ(readTheme.getMovie(0).get(), readMusic.getMovie().get());
}

TEST(CMusicTest, MovieChildOfNoMovieKindOrAnotherTypeRaises) {
    // The first pair is a single child of a kind that can't be read. In the second, both kinds are
    // valid, but two children claim the same number with different types.
    const char* const types[][2] = {{"custom", nullptr}, {"slideshow", "movie-file"}};
    for (const auto& pair : types) {
        wxXmlNode root(wxXML_ELEMENT_NODE, "page");
        for (const char* type : pair) {
            // The null fills up the shorter pair and adds no node.
            if (!type)
                continue;
            wxXmlNode* music = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "music");
            wxXmlNode* movie = new wxXmlNode(music, wxXML_ELEMENT_NODE, "movie");
            movie->AddAttribute("type", type);
            movie->AddAttribute("unique", "7");
        }
        peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
        // The whole loop stands inside the check, because in the second pair one read alone
        // succeeds. The error comes when the other asks the same store for movie 7 as another
        // type.
        EXPECT_THROW(
            {
                for (wxXmlNode* child = root.GetChildren(); child; child = child->GetNext())
                    CMusic().readXml(child, in);
            },
            peru::CException)
            << pair[0];
    }
}

TEST(CMusicTest, AStoredNameHoldingAPathFailsTheRead) {
    // Names are written apart from their folders: one that holds a path is a
    // damaged page, theme or project, whose reader the error reaches.
    const struct {
        const char* xml;
        const char* name;
    } cases[] = {
        {R"(<movie type="movie-file"><filename name="a/b"/></movie>)", "a/b"},
        {R"(<music><filename path="/tmp" name="x/../../y.mp3"/></music>)", "x/../../y.mp3"},
        {R"(<music><movie type="movie-file"><filename name="a/b"/></movie></music>)", "a/b"},
    };
    for (const auto& c : cases) {
        // The document owns the nodes, so it has to live as long as `root` is used.
        std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(c.xml);
        const wxXmlNode* root = document->GetRoot();
        peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
        const peru::String text = lumi_test::errorTextOf<wxutil::CWXError>([&] {
            // The root's name picks the reader. The last case puts the movie inside music, so its
            // error has to pass through both readers.
            if (root->GetName() == "movie")
                CMovieFile().readXml(root, in);
            else
                CMusic().readXml(root, in);
        });
        // The message quotes the name as it was stored, with its ".." parts unresolved.
        EXPECT_EQ(wxutil::toWxString(text),
                  wxString::Format("The file name \"%s\" holds a path.", c.name))
            << c.xml;
    }
}

}  // namespace
}  // namespace authed::data
