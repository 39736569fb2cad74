// Animated themes: their length from the theme file, segments of the filled
// description, shared sub-descriptions and the movie list's XML form.
#include "authed/data/movie_theme.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "authed/data/editable.h"
#include "authed/data/movie_file.h"
#include "graphics/base64_resources.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/theme.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace authed::data {
namespace movie_theme_test {
namespace {

using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTheme;

// Supplies themes that are backed by real files in a temporary folder, because a theme takes its
// length from the file its source names.
class MovieThemeTest : public ::testing::Test {
protected:
    /// A theme whose file has the root length `length` (none for 0).
    peru::P<CMovieTheme> themeOfLength(double length) {
        // The running number gives each theme its own file, so a test can hold several themes
        // without one overwriting another's length.
        const std::string name = "theme" + std::to_string(m_files++) + ".xml";
        // std::to_string writes six decimals, so 12 becomes "12.000000". A length of 0 leaves the
        // attribute out instead of writing a zero.
        m_folder.write(name, length > 0 ? "<theme length=\"" + std::to_string(length) + "\"/>"
                                        : std::string("<theme/>"));
        peru::P<CMovieTheme> theme = peru::newObject<CMovieTheme>();
        theme->setSource(wxString::FromUTF8(m_folder.path(name).c_str()));
        return theme;
    }

    lumi_test::CTempFolder m_folder;
    int m_files = 0;
};

TEST_F(MovieThemeTest, LengthComesFromTheThemeFile) {
    EXPECT_DOUBLE_EQ(themeOfLength(12)->getMinDuration(), 12);
    peru::P<CMovieTheme> none = themeOfLength(0);
    // With no length in the file, the value set by hand counts.
    none->setMinDuration(7);
    EXPECT_DOUBLE_EQ(none->getMinDuration(), 7);
    // A source that can't be read raises nothing: a missing file and one whose tag is cut off both
    // leave the minimum at -1.
    peru::P<CMovieTheme> missing = peru::newObject<CMovieTheme>();
    missing->setSource("no/such/theme.xml");
    EXPECT_DOUBLE_EQ(missing->getMinDuration(), -1);
    m_folder.write("broken.xml", "<theme length=\"3\"");
    missing->setSource(wxString::FromUTF8(m_folder.path("broken.xml").c_str()));
    EXPECT_DOUBLE_EQ(missing->getMinDuration(), -1);
    // No title was set, so the theme answers with its default text.
    EXPECT_EQ(missing->getTitle(), "Animated Theme");
}

TEST_F(MovieThemeTest, SegmentsCoverTheDuration) {
    // With length 12 and fill 30, segments start at 2, 14 and 26, and the last one isn't cut, so
    // the total is 36. Length 40 gives one segment shortened to 30; length 3 and no length give
    // one of 30 too. A fill of 5 gives no segment at all.
    const struct {
        double length;
        double fill;
        std::vector<double> starts;
        double segment;
        double total;
    } cases[] = {
        {12, 30, {2, 14, 26}, 12, 36},
        {40, 30, {2}, 30, 30},
        {3, 30, {2}, 30, 30},
        {0, 30, {2}, 30, 30},
        {12, 5, {}, 0, 0},
    };
    for (const auto& c : cases) {
        peru::P<CInfile> description = themeOfLength(c.length)->writeFilledDescription(2, c.fill);
        auto video = description->getVideoTracklist();
        // The count has to match before the loop, which uses the track number as an index into
        // `starts`.
        ASSERT_EQ(video->getTrackCount(), int32_t(c.starts.size())) << c.length << " " << c.fill;
        for (int32_t i = 0; i < video->getTrackCount(); ++i) {
            // Tracks are fetched from 0 but carry indexes that count from 1.
            EXPECT_EQ(video->getTrack(i)->getIndex(), i + 1);
            EXPECT_DOUBLE_EQ(video->getTrack(i)->getStart(), c.starts[size_t(i)]);
            EXPECT_DOUBLE_EQ(video->getTrack(i)->getDuration(), c.segment);
            auto* element = peru::query<CTheme>(video->getTrack(i)->getItem().get());
            ASSERT_TRUE(element);
            EXPECT_DOUBLE_EQ(element->getDuration(), c.segment);
            EXPECT_EQ(element->getMovieCount(), 0);
        }
        // The list's duration adds up the segments and leaves out the start: 3 x 12 is 36,
        // although the last segment ends at 38.
        EXPECT_DOUBLE_EQ(video->getDuration(), c.total);
        EXPECT_DOUBLE_EQ(description->getAudioTracklist()->getDuration(), c.total);
        ASSERT_EQ(description->getAudioTracklist()->getTrackCount(), 1);
        auto audioTrack = description->getAudioTracklist()->getTrack(0);
        EXPECT_DOUBLE_EQ(audioTrack->getStart(), 2);
        // The audio track lasts as long as the fill that was asked for, while the silence in it
        // lasts as long as the segments: 30 against 36 in the first case, 5 against 0 in the last.
        EXPECT_DOUBLE_EQ(audioTrack->getDuration(), c.fill);
        auto* silence = peru::query<moviedisc::infilexml::CAudio>(audioTrack->getItem().get());
        ASSERT_TRUE(silence && silence->isSilent());
        EXPECT_DOUBLE_EQ(silence->getDuration(), c.total);
    }
}

TEST_F(MovieThemeTest, MoviesAppearByFileOrSharedDescription) {
    peru::P<CMovieTheme> theme = themeOfLength(10);
    peru::P<CSlideshow> slideshow = peru::newObject<CSlideshow>();
    slideshow->setMoviedisc(*CInfile::create(peru::String("show")));
    peru::P<CMovieFile> file = peru::newObject<CMovieFile>();
    file->setFileName(wxFileName("/clips/a.mp4"));
    // The slideshow goes in twice with the file between, so that both the order and the reuse of
    // one movie are put to the test.
    theme->addMovie(slideshow);
    theme->addMovie(file);
    theme->addMovie(slideshow);

    peru::P<CInfile> description = theme->writeFilledDescription(0, 30);
    ASSERT_EQ(description->getVideoTracklist()->getTrackCount(), 3);
    ASSERT_EQ(description->getInfileCount(), 1) << "one sub-description for the slideshow";
    // The sub-description is named after the movie's node name, which contains the movie's id. The
    // references in the segments below depend on that same text.
    const peru::String id = wxutil::fromWxString(slideshow->getNodeName());
    EXPECT_EQ(description->getInfile(0)->getId(), id);
    EXPECT_EQ(description->getInfile(0)->getOwner().get(),
              static_cast<peru::IBase*>(slideshow.get()));
    // Length 10 and fill 30 give three segments, and each lists all three movies again: the
    // slideshow by the id of its description, the file by its URL.
    for (int32_t segment = 0; segment < 3; ++segment) {
        auto* element = peru::query<CTheme>(
            description->getVideoTracklist()->getTrack(segment)->getItem().get());
        ASSERT_EQ(element->getMovieCount(), 3);
        EXPECT_EQ(element->getMovie(0)->getInfileId(), id);
        EXPECT_EQ(element->getMovie(1)->getSource(), peru::String("file:///clips/a.mp4"));
        EXPECT_EQ(element->getMovie(2)->getInfileId(), id);
    }
    const std::string text(wxutil::toWxString(moviedisc::infilexml::xmlNodeToString(
                                                  *description, peru::String("infile")))
                               .utf8_str());
    // xmllint checks here that the text is well-formed, not that it fits a schema. The redirection
    // brings its messages into the output shown on failure.
    const lumi_test::SToolResult lint = lumi_test::runTool("xmllint --noout @FILE@ 2>&1", text);
    EXPECT_EQ(lint.exitCode, 0) << lint.output << text;

    moviedisc::handler::SAnimationNodeParams record{};
    theme->setDuration(20);
    theme->fillAnimationInfo(record, 0, 1024, 0);
    // The height follows from the 1024 passed in and the 16:9 shape: 1024 x 9 / 16 is 576.
    EXPECT_EQ(record.height, 576);
    EXPECT_NE(std::string(record.infile).find("<theme"), std::string::npos);
}

TEST_F(MovieThemeTest, MovieListIsStoredOncePerMovie) {
    peru::P<CMovieTheme> theme = themeOfLength(10);
    peru::P<CSlideshow> slideshow = peru::newObject<CSlideshow>();
    slideshow->setTitle("shared");
    theme->addMovie(slideshow);
    theme->addMovie(slideshow);

    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    theme->writeXml(&node, peru::newObject<graphics::CBase64Resources>());
    CMovieTheme read;
    read.readXml(&node, peru::newObject<graphics::CBase64Resources>());
    // Both places in the list must come back, although the movie itself is read only once.
    ASSERT_EQ(read.getMovieCount(), 2);
    EXPECT_EQ(read.getMovie(0).get(), read.getMovie(1).get()) << "read once, shared";
    EXPECT_EQ(read.getMovie(0)->getKind(), kSlideshow);
    EXPECT_EQ(read.getMovie(0)->getTitle(), "shared");
    EXPECT_EQ(read.getSource(), theme->getSource());

    CMovieTheme copy;
    copy.copyMovieFrom(theme);
    // Copying a theme shares its movies, just as copying a movie shares its chapters.
    EXPECT_EQ(copy.getMovie(0).get(), slideshow.get());

    // An empty theme still writes its list; a movie of no kind ends the read.
    wxXmlNode empty(wxXML_ELEMENT_NODE, "movie");
    CMovieTheme().writeXml(&empty, peru::newObject<graphics::CBase64Resources>());
    ASSERT_TRUE(wxutil::findXmlChild(&empty, "movies"));
    EXPECT_FALSE(wxutil::findXmlChild(&empty, "movies")->GetChildren());
    // The parent node takes ownership of the entry and deletes it with its other children, so
    // nothing here frees it.
    wxXmlNode* entry = new wxXmlNode(wxXML_ELEMENT_NODE, "movie");
    entry->AddAttribute("type", "custom");
    entry->AddAttribute("unique", "5");
    wxutil::findXmlChild(&empty, "movies")->AddChild(entry);
    // The reader looks up the kind by the entry's text, and "custom" is refused there. The error
    // must come out of the theme's readXml rather than the entry being skipped.
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] {
                  read.readXml(&empty, peru::newObject<graphics::CBase64Resources>());
              }),
              peru::String("Unknown Movie type"));
}

}  // namespace
}  // namespace movie_theme_test
}  // namespace authed::data
