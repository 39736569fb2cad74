// Movies: kind texts, the XML node of every kind, copies, clones and ids.
#include "authed/data/movie.h"

#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/editable.h"
#include "authed/data/movie_file.h"
#include "authed/data/movie_ids.h"
#include "authed/data/movie_theme.h"
#include "graphics/base64_resources.h"
#include "peru/exception.h"
#include "peru/wxutil/xml_attributes.h"
#include "support/error_text.h"

namespace authed::data {
namespace {

/// Writes `movie` into a new "movie" node and reads it into a new movie of
/// the kind the node names.
peru::P<CMovie> roundTrip(CMovie& movie, wxXmlNode& node) {
    // Writing and reading get separate resource stores, so what the new movie holds can only have
    // come through the node, not from an entry the writer left behind.
    peru::P<graphics::CBase64Resources> out = peru::newObject<graphics::CBase64Resources>();
    movie.writeXml(&node, out);
    // The node's own "type" text picks the class, so a node of an unknown kind raises here, before
    // any field is read.
    peru::P<CMovie> read = createMovie(MovieKindFromXml(node.GetAttribute("type")));
    peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
    read->readXml(&node, in);
    return read;
}

// An empty name is allowed: the round trip below uses a chapter without one.
peru::P<CChapter> chapterAt(double time, const wxString& name) {
    peru::P<CChapter> chapter = createChapter();
    chapter->setTimestamp(time);
    chapter->setName(name);
    return chapter;
}

// The last two rows repeat known texts in other letter cases, since kinds are matched whatever the
// case. The kinds stand as plain numbers, so renumbering the enumeration fails here.
TEST(MovieKindTest, TextsAndFactory) {
    const struct {
        const char* text;
        int32_t kind;
    } known[] = {{"movie-file", 0}, {"slideshow", 1}, {"edited-movie", 2}, {"theme", 3},
                 {"THEME", 3},      {"Slideshow", 1}};
    for (const auto& c : known) {
        EXPECT_EQ(MovieKindFromXml(c.text), c.kind) << c.text;
        peru::P<CMovie> movie = createMovie(c.kind);
        // The checks that follow dereference the movie, so a kind without a class has to end the
        // test here.
        ASSERT_TRUE(movie) << c.text;
        EXPECT_EQ(movie->getKind(), c.kind) << c.text;
        EXPECT_EQ(movie->isMovieFile(), c.kind == 0) << c.text;
    }
    // Kind 5 goes one way only: it has the text "custom", but the factory returns null for it and
    // the text is refused on reading.
    EXPECT_EQ(MovieKindToXml(5), "custom");
    EXPECT_FALSE(createMovie(5));
    // Kind 4 has neither class nor text. The factory answers with null, whereas the conversion to
    // text further down raises.
    EXPECT_FALSE(createMovie(4));
    for (const char* bad : {"custom", "", "movie"}) {
        EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] { MovieKindFromXml(bad); }),
                  peru::String("Unknown Movie type"))
            << bad;
    }
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([] { MovieKindToXml(4); }),
              peru::String("Unknown Movie type"));
    EXPECT_EQ(createMovie(0)->getKindDisplayName(), "Movie File");
    EXPECT_EQ(createMovie(2)->getKindDisplayName(), "Edited Movie");
    EXPECT_EQ(createMovie(3)->getKindDisplayName(), "");
}

TEST(MovieTest, NewMovieWritesItsDefaults) {
    CMovieFile movie;
    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    peru::P<graphics::CBase64Resources> out = peru::newObject<graphics::CBase64Resources>();
    movie.writeXml(&node, out);
    EXPECT_EQ(node.GetAttribute("type"), "movie-file");
    // A new movie file has no title to write, so the attribute is left out, while the unset
    // durations are written all the same, as -1.
    EXPECT_FALSE(node.HasAttribute("title"));
    for (const char* name : {"duration", "min-duration", "audio-duration"})
        EXPECT_EQ(node.GetAttribute(name), "-1") << name;
    EXPECT_EQ(node.GetAttribute("menu-entry"), "true");
    EXPECT_EQ(node.GetAttribute("treat-169"), "false");
    EXPECT_EQ(node.GetAttribute("aspect-ratio"), "16:9");
    EXPECT_EQ(node.GetAttribute("id"), wxString::Format("%d", movie.getId()));
    // The "finished-files" child is written even for a new movie, while "chapters" appears only
    // when there are chapters.
    ASSERT_TRUE(node.GetChildren());
    EXPECT_EQ(node.GetChildren()->GetName(), "finished-files");
    EXPECT_FALSE(wxutil::findXmlChild(&node, "chapters"));
}

TEST(MovieTest, EveryKindRoundTripsItsFields) {
    for (int32_t kind : {0, 1, 2, 3}) {
        peru::P<CMovie> movie = createMovie(kind);
        // Title, flags, screen type and durations are moved away from what a new movie writes
        // (menu entry true, treat-169 false, 16:9, -1), so a field lost on the way can't pass by
        // its default.
        movie->setTitle("Tag am Meer");
        movie->setScreenType(kScreen4To3);
        movie->setMenuEntry(false);
        movie->setTreat169(true);
        movie->setNormalizeAudio(true);
        movie->setDuration(12.5);
        movie->setAudioDuration(8.25);
        movie->setMinDuration(3);
        movie->setWidth(720);
        movie->setHeight(576);
        movie->addChapter(chapterAt(0, "Start"));
        movie->addChapter(chapterAt(6.5, ""));
        // Only movie files and themes get a field of their own here. The cast yields null for the
        // other kinds, so one loop body serves all four.
        if (auto* file = dynamic_cast<CMovieFile*>(movie.get()))
            file->setFileName(wxFileName("/media/clips/sea.mp4"));
        if (auto* theme = dynamic_cast<CMovieTheme*>(movie.get()))
            theme->setSource("themes/waves.xml");

        wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
        peru::P<CMovie> read = roundTrip(*movie, node);
        EXPECT_EQ(read->getKind(), kind);
        EXPECT_EQ(read->getTitle(), "Tag am Meer") << kind;
        EXPECT_EQ(read->getScreenType(), kScreen4To3) << kind;
        EXPECT_FALSE(read->getMenuEntry()) << kind;
        EXPECT_TRUE(read->getTreat169()) << kind;
        EXPECT_TRUE(read->getNormalizeAudio()) << kind;
        EXPECT_DOUBLE_EQ(read->getDuration(), 12.5) << kind;
        EXPECT_DOUBLE_EQ(read->getAudioDuration(), 8.25) << kind;
        EXPECT_EQ(read->getWidth(), 720) << kind;
        EXPECT_EQ(read->getHeight(), 576) << kind;
        // A movie made by the factory draws an id of its own. Reading must replace it with the
        // written one, or references by id would miss the movie.
        EXPECT_EQ(read->getId(), movie->getId()) << kind;
        ASSERT_EQ(read->getChapterCount(), 2) << kind;
        EXPECT_DOUBLE_EQ(read->getChapter(1)->getTimestamp(), 6.5) << kind;
        EXPECT_EQ(read->getChapter(0)->getName(), "Start") << kind;
        if (auto* file = dynamic_cast<CMovieFile*>(read.get())) {
            EXPECT_EQ(file->getFileName().GetFullPath(), "/media/clips/sea.mp4");
        }
        if (auto* theme = dynamic_cast<CMovieTheme*>(read.get())) {
            EXPECT_EQ(theme->getSource(), "themes/waves.xml");
        }
    }
}

TEST(MovieTest, ReadingTakesOnlyWellFormedValues) {
    // The node mixes malformed numbers, a good one, a flag in capitals and an unlisted aspect
    // ratio, and has no "chapters" child.
    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    node.AddAttribute("duration", "ten");
    node.AddAttribute("width", "12px");
    node.AddAttribute("height", "480");
    node.AddAttribute("menu-entry", "TRUE");
    node.AddAttribute("aspect-ratio", "21:9");
    CSlideshow movie;
    // Values set beforehand tell two outcomes apart: a malformed number is skipped and leaves the
    // old value (4 and 640), while an unknown aspect ratio replaces 4:3 with 16:9.
    movie.setDuration(4);
    movie.setWidth(640);
    movie.setScreenType(kScreen4To3);
    movie.setMenuEntry(false);
    movie.addChapter(createChapter());
    peru::P<graphics::CBase64Resources> in = peru::newObject<graphics::CBase64Resources>();
    movie.readXml(&node, in);
    EXPECT_DOUBLE_EQ(movie.getDuration(), 4);
    // "12px" is refused as a whole. Its leading 12 is not taken.
    EXPECT_EQ(movie.getWidth(), 640);
    EXPECT_EQ(movie.getHeight(), 480);
    EXPECT_TRUE(movie.getMenuEntry());
    EXPECT_EQ(movie.getScreenType(), kScreen16To9) << "unknown texts read as 16:9";
    EXPECT_EQ(movie.getChapterCount(), 0) << "no chapters child empties the list";

    // The setter accepts 2, which has no aspect ratio text. The error comes only when the movie is
    // written.
    movie.setScreenType(2);
    wxXmlNode out(wxXML_ELEMENT_NODE, "movie");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] { movie.writeXml(&out, store); }),
              peru::String("Unkown Screen Type"));
}

TEST(MovieTest, CopySharesChaptersAndCloneCopiesThem) {
    CMovieFile source;
    source.setFileName(wxFileName("/a/b.avi"));
    source.setDuration(30);
    source.addChapter(chapterAt(1, "one"));
    source.addChapter(chapterAt(2, "two"));

    CMovieFile copy;
    copy.copyMovieFrom(&source);
    EXPECT_EQ(copy.getId(), source.getId());
    EXPECT_EQ(copy.getFileName(), source.getFileName());
    ASSERT_EQ(copy.getChapterCount(), 2);
    // The pointers are equal, so both movies hold one chapter object, and an edit through either
    // shows in the other.
    EXPECT_EQ(copy.getChapter(0).get(), source.getChapter(0).get());

    peru::P<CMovie> clone = source.clone();
    ASSERT_EQ(clone->getKind(), kMovieFile);
    // A clone keeps the id as well, so two separate movies can carry the same one.
    EXPECT_EQ(clone->getId(), source.getId());
    EXPECT_DOUBLE_EQ(clone->getDuration(), 30);
    ASSERT_EQ(clone->getChapterCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_NE(clone->getChapter(i).get(), source.getChapter(i).get());
        EXPECT_EQ(clone->getChapter(i)->getName(), source.getChapter(i)->getName());
        EXPECT_DOUBLE_EQ(clone->getChapter(i)->getTimestamp(),
                         source.getChapter(i)->getTimestamp());
    }
    EXPECT_EQ(dynamic_cast<CMovieFile&>(*clone).getFileName(), source.getFileName());

    CSlideshow slideshow;
    // The source may be of another kind: the copy then goes ahead without the fields that the
    // source lacks.
    slideshow.copyMovieFrom(&source);
    EXPECT_EQ(slideshow.getMoviediscText(), "") << "a movie file carries no texts";
}

TEST(MovieTest, IdsOfAFixedSeedStayInRange) {
    // Movies draw their ids from one shared generator, so seeding it fixes the ids of the movies
    // made afterwards.
    seedMovieIdsForTesting(1);
    std::set<int32_t> ids;
    int32_t first = -1;
    for (int i = 0; i < 10000; ++i) {
        const int32_t id = nextMovieId();
        if (i == 0)
            first = id;
        // The upper end follows from the scaling: the largest draw, 2^32 - 1, times 99999 / 2^32
        // is just below 99999 and is cut to 99998.
        ASSERT_GE(id, 0);
        ASSERT_LE(id, 99998);
        ids.insert(id);
    }
    // Ids can repeat. 10000 draws over 99999 values leave about 9500 different ones, so the bound
    // allows for ordinary collisions.
    EXPECT_GT(ids.size(), 9000u) << "ids spread over the range";
    // MT19937 seeded with 1 gives 1791095845, then 4282876139: n x 99999 / 2^32.
    EXPECT_EQ(first, 41701);
    // Seeding again restarts the sequence. The first movie gets 41701, cut from 41701.78, and the
    // second draw, 4282876139, gives 99717.48 and so the node name "movie99717".
    seedMovieIdsForTesting(1);
    EXPECT_EQ(CSlideshow().getId(), 41701);
    EXPECT_EQ(CSlideshow().getNodeName(), "movie99717");
}

}  // namespace
}  // namespace authed::data
