// Page music: its XML form, and a movie shared with other owners through
// one store job.
#include "authed/data/music.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "authed/data/editable.h"
#include "authed/data/movie_theme.h"
#include "graphics/base64_resources.h"
#include "peru/exception.h"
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
    EXPECT_FALSE(wxutil::findXmlChild(&node, "movie"));

    CMusic read;
    peru::P<CMovie> kept = peru::newObject<CSlideshow>();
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
    wxXmlNode* musicNode = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "music");
    wxXmlNode* themeNode = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "movie");
    peru::P<graphics::CBase64Resources> out = peru::newObject<graphics::CBase64Resources>();
    music.writeXml(musicNode, out);
    theme.writeXml(themeNode, out);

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
    const char* const types[][2] = {{"custom", nullptr}, {"slideshow", "movie-file"}};
    for (const auto& pair : types) {
        wxXmlNode root(wxXML_ELEMENT_NODE, "page");
        for (const char* type : pair) {
            if (!type)
                continue;
            wxXmlNode* music = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "music");
            wxXmlNode* movie = new wxXmlNode(music, wxXML_ELEMENT_NODE, "movie");
            movie->AddAttribute("type", type);
            movie->AddAttribute("unique", "7");
        }
        peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
        EXPECT_THROW(
            {
                for (wxXmlNode* child = root.GetChildren(); child; child = child->GetNext())
                    CMusic().readXml(child, in);
            },
            peru::CException)
            << pair[0];
    }
}

}  // namespace
}  // namespace authed::data
