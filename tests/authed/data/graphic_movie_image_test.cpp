// Movie images: their XML, sharing of movies, relinking to the project's
// movies, and the element factory that documents recreate them by.
#include "authed/data/graphic_movie_image.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/graphic_action_button.h"
#include "authed/data/graphic_element_factory.h"
#include "authed/data/chapter.h"
#include "authed/data/movie_animation.h"
#include "authed/data/movie_file.h"
#include "authed/data/movie_theme.h"
#include "graphics/base64_resources.h"
#include "graphics/document_renderer.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "peru/exception.h"
#include "peru/wxutil/xml_nodes.h"
#include "support/gui_app.h"

namespace authed::data {
namespace {

// Covers movie images from their XML form to the painted pixels, along with the factory that
// recreates them and their buttons when a document is read. An image points to a movie that others
// may share, and adds a chapter, a scale mode and an optional animation of its own. Reading
// creates new movies, and resolveMovieReferences afterwards swaps them for the project's movies by
// id. The fixture registers the factory before each test body runs, since document reading depends
// on it.
class CGraphicMovieImageTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        lumi_test::CGuiTest::SetUp();
        // Documents find the authoring elements through their factory.
        static const bool registered = [] {
            // The initialiser of a static local runs once per process, so later tests do not
            // register a second factory.
            graphics::registerGraphicElementFactory(peru::newObject<CGraphicElementFactory>().get());
            return true;
        }();
        (void)registered;
    }
};

// Handed out as the base type, though the object is a CMovieFile; that is why the written node has
// the type movie-file.
peru::P<CMovie> movieFile(const wxString& title, int32_t id) {
    peru::P<CMovie> movie = peru::newObject<CMovieFile>();
    movie->setTitle(title);
    movie->setId(id);
    return movie;
}

// Centre 100, 80 and size 160 by 90 are expected again after cloning and after reading a document.
peru::P<CGraphicMovieImage> imageOf(const peru::P<CMovie>& movie) {
    peru::P<CGraphicMovieImage> image = peru::newObject<CGraphicMovieImage>(movie);
    image->setCenter({100, 80});
    image->setSize({160, 90});
    return image;
}

TEST_F(CGraphicMovieImageTest, WritesChapterOnlyAboveZeroAndTheScaleModeText) {
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    peru::P<CGraphicMovieImage> image = imageOf(movieFile("Urlaub", 7));
    image->setScaleMode(kScaleFitting);
    wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
    image->writeXml(&node, store);
    // No chapter was set, and the initial value is not above zero, so the attribute is left out.
    EXPECT_FALSE(node.HasAttribute("chapter"));
    EXPECT_EQ(node.GetAttribute("scale-mode"), "scale-fitting");
    const wxXmlNode* movie = wxutil::findChildNode(&node, "movie");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->GetAttribute("type"), "movie-file");

    image->setChapter(2);
    // A new node is used because the first one already holds the attributes and the movie child of
    // the earlier write.
    wxXmlNode withChapter(wxXML_ELEMENT_NODE, "animation");
    image->writeXml(&withChapter, store);
    EXPECT_EQ(withChapter.GetAttribute("chapter"), "2");
}

TEST_F(CGraphicMovieImageTest, ReadsTheChapterOnlyFromAWholeNumberOfItsRange) {
    const struct {
        const char* text;  // null: no attribute
        int32_t expected;
    } cases[] = {{"4", 4}, {"-2", -2}, {"4x", 1}, {"", 1}, {"2147483648", 1}, {nullptr, 1}};
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    for (const auto& c : cases) {
        CGraphicMovieImage image;
        // Starting from 1 tells an untouched chapter apart from one that was reset to 0.
        image.setChapter(1);
        wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
        // A null text stands for a missing attribute, which is a different case from the empty
        // text.
        if (c.text)
            node.AddAttribute("chapter", c.text);
        image.readXml(&node, store);
        EXPECT_EQ(image.getChapter(), c.expected) << (c.text ? c.text : "(none)");
    }
}

TEST_F(CGraphicMovieImageTest, ReadBackImagesShareOneMovie) {
    peru::P<CMovie> movie = movieFile("Urlaub", 7);
    peru::P<CGraphicMovieImage> image = imageOf(movie);
    image->setChapter(3);
    image->setScaleMode(kScaleHeight);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(image.get());
    // The second image uses the same movie object, so the document holds two references to one
    // movie.
    document->add(imageOf(movie).get());
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    const std::string text = graphics::writeGraphicDocumentText(*document, "document", *store);

    peru::P<graphics::CGraphicDocument> read = graphics::CGraphicDocument::create();
    graphics::readGraphicDocumentText(*read, text, *store);
    ASSERT_EQ(read->getCount(), 2);
    // These are plain pointers; the document read keeps the elements alive while they are used.
    auto* first = CGraphicMovieImage::castFrom(read->getElement(0).get());
    auto* second = CGraphicMovieImage::castFrom(read->getElement(1).get());
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->getMovie());
    // Identity is compared, not content. Both images must again share one movie, yet a new one and
    // not the object that was written.
    EXPECT_EQ(first->getMovie(), second->getMovie());
    EXPECT_NE(first->getMovie(), movie);
    EXPECT_EQ(first->getMovie()->getTitle(), "Urlaub");
    EXPECT_EQ(first->getMovie()->getId(), 7);
    EXPECT_EQ(first->getChapter(), 3);
    EXPECT_EQ(first->getScaleMode(), kScaleHeight);
    EXPECT_EQ(first->getDisplayName(), "Urlaub");
    EXPECT_EQ(first->getCenter().x, 100);
    EXPECT_EQ(first->getSize().y, 90);
}

TEST_F(CGraphicMovieImageTest, AMovieOfUnknownKindFailsTheRead) {
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
    imageOf(movieFile("Urlaub", 7))->writeXml(&node, store);
    // The finder returns a const node, but the tree belongs to this test and was not created
    // const, so it may be changed.
    wxXmlNode* movie = const_cast<wxXmlNode*>(wxutil::findChildNode(&node, "movie"));
    ASSERT_TRUE(movie);
    // AddAttribute appends without replacing, so the old type has to go first or it would still be
    // found before the new one.
    movie->DeleteAttribute("type");
    movie->AddAttribute("type", "custom");
    CGraphicMovieImage read;
    try {
        read.readXml(&node, store);
        FAIL() << "read a movie of kind custom";
    } catch (const peru::CException& error) {
        // Only a part of the message is compared, so text around it may change.
        EXPECT_NE(wxString(error.what()).Find("Unknown Movie type"), wxNOT_FOUND);
    }
}

TEST_F(CGraphicMovieImageTest, CopiesShareMovieAndKeepSettings) {
    peru::P<CMovie> movie = movieFile("Urlaub", 7);
    peru::P<CGraphicMovieImage> image = imageOf(movie);
    image->setChapter(1);
    image->setScaleMode(kScaleFitting);
    // The clone is held in its own pointer because castFrom gives back a plain one.
    peru::P<graphics::CGraphicElement> clone = image->clone();
    auto* copy = CGraphicMovieImage::castFrom(clone.get());
    ASSERT_TRUE(copy);
    // Cloning an image shares the movie, whereas cloning an action button copies its attached
    // element.
    EXPECT_EQ(copy->getMovie(), movie);
    EXPECT_EQ(copy->getChapter(), 1);
    EXPECT_EQ(copy->getScaleMode(), kScaleFitting);
    EXPECT_EQ(copy->getCenter().x, 100);
}

TEST_F(CGraphicMovieImageTest, WithoutAMovieItIsEmptyAndCannotAnimate) {
    CGraphicMovieImage image;
    EXPECT_TRUE(image.isEmpty());
    EXPECT_FALSE(image.hasAnimation());
    // Without a movie the start is ignored, and even a valid size of 100 by 100 gives no
    // animation.
    image.startAnimation();
    EXPECT_FALSE(image.getAnimation());
    EXPECT_FALSE(image.isAnimationRunning());
    EXPECT_FALSE(image.createAnimation(100, 100));
    EXPECT_EQ(image.getText("title"), "");
}

TEST_F(CGraphicMovieImageTest, AnimationTakesSizeChapterAndPosterFromTheMovie) {
    peru::P<CMovie> movie = movieFile("Urlaub", 7);
    movie->setWidth(720);
    // A movie height of 0 must not keep the animation from being created.
    movie->setHeight(0);
    // Chapters are counted from zero: index 1 is the one at 12.5 seconds.
    for (double time : {0.0, 12.5, 30.0}) {
        peru::P<CChapter> chapter = peru::newObject<CChapter>();
        chapter->setTimestamp(time);
        movie->addChapter(chapter);
    }
    peru::P<CGraphicMovieImage> image = imageOf(movie);
    image->setChapter(1);
    image->setScaleMode(kScaleFitting);
    // A size of 0 by 0 asks for the movie's own, so the width limit becomes 720. The plain pointer
    // stays valid because the image keeps the animation, as the next check but one shows.
    auto* animation = dynamic_cast<CMovieAnimation*>(image->createAnimation(0, 0).get());
    ASSERT_TRUE(animation);
    EXPECT_EQ(image->getAnimation().get(), animation);
    EXPECT_EQ(animation->getMaxWidth(), 720);
    EXPECT_EQ(animation->getStartTime(), 12.5);
    EXPECT_EQ(animation->getScaleMode(), kScaleFitting);
    EXPECT_TRUE(animation->isMovieFile());
    // Creating an animation does not start it.
    EXPECT_FALSE(animation->isRunning());

    // The pointer above must not be used after this call, since the image lets go of its
    // animation; it is assigned anew below.
    image->setChapter(9);  // past the chapters: from the start
    EXPECT_FALSE(image->getAnimation());  // a new chapter drops the animation
    // A positive width is taken as given, so 320 wins over the movie's 720. Chapter 9 does not
    // exist among three, and the start time falls back to 0.
    animation = dynamic_cast<CMovieAnimation*>(image->createAnimation(320, -1).get());
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->getMaxWidth(), 320);
    EXPECT_EQ(animation->getStartTime(), 0.0);
    // Setting a movie drops the animation even when it is the same movie as before.
    image->setMovie(movie);
    EXPECT_FALSE(image->getAnimation());
}

TEST_F(CGraphicMovieImageTest, PaintsTheThumbnailWithoutAnAnimation) {
    peru::P<CMovie> movie = movieFile("Urlaub", 7);
    wxImage red(32, 18);
    red.SetRGB(wxRect(0, 0, 32, 18), 255, 0, 0);
    movie->setThumbnail(wxBitmap(red));
    peru::P<CGraphicMovieImage> image = peru::newObject<CGraphicMovieImage>(movie);
    image->setCenter({50, 50});
    image->setSize({100, 100});
    // The square is filled although the picture is 16:9. Fitted with bars, 100 columns would need
    // only about 56 rows, roughly 22 to 78, and the probes near the corners would miss the red.
    image->setScaleMode(kScaleFitting);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(image.get());
    document->setContentBox(graphics::SRect(0, 0, 100, 100));
    const wxImage picture =
        graphics::renderElementsToBitmap(102, 102, document.get(), nullptr, false, {0, 0}, 1)
            .ConvertToImage();
    ASSERT_TRUE(picture.IsOk());
    // The centre and two opposite corners are probed, a few pixels inside the edge.
    for (const wxPoint& at : {wxPoint(51, 51), wxPoint(5, 5), wxPoint(96, 96)}) {
        EXPECT_EQ(picture.GetRed(at.x, at.y), 255) << at.x << "," << at.y;
        EXPECT_EQ(picture.GetGreen(at.x, at.y), 0) << at.x << "," << at.y;
    }
    // The document refers to this same image, so taking the movie away changes the next rendering
    // without adding it again.
    image->setMovie(nullptr);
    const wxImage empty =
        graphics::renderElementsToBitmap(102, 102, document.get(), nullptr, false, {0, 0}, 1)
            .ConvertToImage();
    // An empty image leaves the centre unpainted. A result without an alpha channel cannot show
    // this and is accepted.
    EXPECT_TRUE(!empty.HasAlpha() || empty.GetAlpha(51, 51) == 0);
}

TEST_F(CGraphicMovieImageTest, ReferencesResolveToTheProjectsMovies) {
    const std::vector<peru::P<CMovie>> movies = {movieFile("Eins", 1), movieFile("Zwei", 2)};
    // The title differs from the project's on purpose: the id 2 alone leads to movies[1].
    peru::P<CGraphicMovieImage> image = imageOf(movieFile("stale", 2));
    image->resolveMovieReferences(movies);
    EXPECT_EQ(image->getMovie(), movies[1]);

    peru::P<CMovieTheme> theme = peru::newObject<CMovieTheme>();
    // No project movie has the id 99, so the image keeps its theme. The theme itself is given the
    // project's movies instead.
    theme->setId(99);
    peru::P<CGraphicMovieImage> themed = imageOf(theme);
    peru::P<CGraphicActionButton> button = peru::newObject<CGraphicActionButton>();
    button->setAttachedElement(themed);
    // The button passes the request on to its attached element, so callers need not look inside
    // buttons.
    button->resolveMovieReferences(movies);
    EXPECT_EQ(themed->getMovie(), theme);  // no project movie has its id
    ASSERT_EQ(theme->getMovieCount(), 2);
    EXPECT_EQ(theme->getMovie(1), movies[1]);

    button->getAction()->setType(2);
    // A new button without element or action is still Undefined, whatever was set on the other
    // one.
    EXPECT_EQ(peru::newObject<CGraphicActionButton>()->getDisplayName(), "Undefined");
    button->setAttachedElement(imageOf(movies[0]));
    // An image contributes its movie's title as the name, giving "Eins" before the action text.
    EXPECT_EQ(button->getDisplayName(), "Eins Play Movie");
}

TEST_F(CGraphicMovieImageTest, FactoryMakesTheAuthoringElementsByName) {
    peru::P<CGraphicElementFactory> factory = peru::newObject<CGraphicElementFactory>();
    const struct {
        const char* name;
        const char* madeType;  // nullptr: not this factory's
    } cases[] = {
        {"movie-image", "movie-image"},
        {"Movie-Image", "movie-image"},
        {"authed-state-button-action", "authed-state-button-action"},
        {"AUTHED-STATE-BUTTON-ACTION", "authed-state-button-action"},
        {"", "authed-state-button-action"},
        {"skin-button", nullptr},
        {"animation-image", nullptr},
    };
    for (const auto& c : cases) {
        peru::P<graphics::CGraphicElement> element = factory->create(c.name);
        if (!c.madeType) {
            EXPECT_FALSE(element) << c.name;
            // There is no element to ask for its type name, so the remaining checks are skipped.
            continue;
        }
        ASSERT_TRUE(element) << c.name;
        EXPECT_EQ(element->getCustomTypeName(), c.madeType) << c.name;
    }
    // A button made directly by the factory starts with action type 0, not with the type 2 used
    // elsewhere here.
    EXPECT_EQ(CGraphicElementFactory::createActionButton()->getAction()->getType(), 0);
}

TEST_F(CGraphicMovieImageTest, DocumentsRecreateButtonsWithAttachedImages) {
    peru::P<CGraphicActionButton> button = peru::newObject<CGraphicActionButton>();
    button->getAction()->setType(2);
    button->getAction()->setMovieId(7);
    // Three levels have to survive the round trip: the button, its attached image and that image's
    // movie.
    button->setAttachedElement(imageOf(movieFile("Urlaub", 7)));
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(button.get());
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    const std::string text = graphics::writeGraphicDocumentText(*document, "document", *store);

    peru::P<graphics::CGraphicDocument> read = graphics::CGraphicDocument::create();
    graphics::readGraphicDocumentText(*read, text, *store);
    ASSERT_EQ(read->getCount(), 1);
    auto* readButton = dynamic_cast<CGraphicActionButton*>(read->getElement(0).get());
    ASSERT_TRUE(readButton);
    // The action keeps the movie by id, while the attached image holds a movie object; both are
    // checked because they are stored separately.
    EXPECT_EQ(readButton->getAction()->getMovieId(), 7);
    auto* image = CGraphicMovieImage::castFrom(readButton->getAttachedElement().get());
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->getMovie());
    EXPECT_EQ(image->getMovie()->getTitle(), "Urlaub");
    // The name can only come out whole if the title, read through the image, and the action type
    // were both restored.
    EXPECT_EQ(readButton->getDisplayName(), "Urlaub Play Movie");
}

}  // namespace
}  // namespace authed::data
