// The menu page builder over the templates of menu.authedtheme and
// menu-keep.authedtheme (tests/data/authed_data/make_test_themes.py): each
// page is read back as one line per element, so kept, dropped and filled
// placeholders show together; then the details behind the lines (actions,
// movie pictures, extra data, geometry) and the random movie pictures.
#include "authed/data/page.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "authed/data/graphic_action_button.h"
#include "authed/data/graphic_movie_image.h"
#include "authed/data/movie_kind.h"
#include "authed/data/theme.h"
#include "graphics/element_types.h"
#include "graphics/graphic_text.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/skin/packages.h"
#include "graphics/skin/skin.h"
#include "peru/cast.h"
#include "support/gui_app.h"
#include "support/wx_string_printer.h"
#include "theme_fixture.h"

namespace authed::data {
namespace {

using graphics::CGraphicElement;
using graphics::skin::CGraphicSkinButton;
using Lines = std::vector<std::string>;

// One line per element: kind, placeholder, and what the builder filled in.
std::string describe(CGraphicElement& element) {
    // The first query that matches names the line, so their order matters for an element that
    // answers to more than one of these types.
    wxString line;
    if (auto* button = peru::query<CGraphicActionButton>(&element)) {
        const CAction& action = *button->getAction();
        line = "button " + ActionTypeToXml(action.getType());
        // Only two actions have details to show: the target page of a page change, and movie id
        // and chapter of a play action, as in "play 22/1". Others show their type alone.
        if (action.getType() == kActionChangePage)
            line += " " + action.getPage();
        if (action.getType() == kActionPlay)
            line += wxString::Format(" %d/%d", action.getMovieId(), action.getChapter());
        // Buttons for movie pictures are shown without their label, so their lines read like
        // "button play 11/0 $image.movie#0".
        if (element.getContentId() != "$image.movie")
            line += " '" + button->getLabel() + "'";
    } else if (peru::query<CGraphicMovieImage>(&element)) {
        line = "movie-image";
    } else if (auto* text = dynamic_cast<graphics::CGraphicText*>(&element)) {
        line = graphics::GraphicTypeToXml(element.getType()) + " '" + text->getPlainText() + "'";
    } else if (peru::query<CGraphicSkinButton>(&element)) {
        line = "skin-button";
    } else {
        line = graphics::GraphicTypeToXml(element.getType());
    }
    // Elements that aren't placeholders, such as a plain background rectangle, end without an id
    // and index.
    if (!element.getContentId().empty())
        line += wxString::Format(" %s#%d", element.getContentId(), element.getContentIndex());
    return std::string(line.utf8_str());
}

Lines describe(const graphics::CGraphicDocument& document) {
    // Lines follow the document's order, so comparing them also checks the order in which the
    // builder placed the elements.
    Lines lines;
    for (int i = 0; i < document.getCount(); ++i)
        lines.push_back(describe(*document.getElement(i)));
    return lines;
}

// Finds the first element that matches in placeholder, index and type. The type is part of the
// search because one placeholder can occur twice: "$title.movie#1" is both a text and a circle
// text in the main menu. Without a match the result is null, so callers check it before use.
template <class T>
peru::P<T> elementAt(const graphics::CGraphicDocument& document, const wxString& contentId,
                     int index = 0) {
    for (int i = 0; i < document.getCount(); ++i) {
        peru::P<CGraphicElement> element = document.getElement(i);
        if (element->getContentId() == contentId && element->getContentIndex() == index)
            if (T* found = peru::query<T>(element.get()))
                return peru::P<T>(found);
    }
    return nullptr;
}

peru::P<CMovie> newMovie(const char* title, int32_t id) {
    peru::P<CMovie> movie = createMovie(kMovieFile);
    movie->setTitle(wxString::FromUTF8(title));
    // Replaces the randomly drawn id, so that lines such as "button play 11/0" can be written down
    // in advance.
    movie->setId(id);
    return movie;
}

peru::P<CPage> newPage(const char* name, int32_t usage) {
    peru::P<CPage> page = peru::newObject<CPage>();
    page->setName(name);
    // The usage decides which of the theme's formats `build` applies to the page.
    page->setUsage(usage);
    return page;
}

class PageBuilderTest : public CThemeFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the overriding method, so the base class's preparation has to be
        // called by hand.
        CThemeFixture::SetUp();
        movies = {newMovie("Alpha", 11), newMovie("Beta", 22), newMovie("Gamma", 33)};
    }

    peru::P<CTheme> loadTheme(const char* name) {
        peru::P<CTheme> theme = peru::newObject<CTheme>();
        // A method that returns a value can't use the ASSERT macros. A failed load is recorded
        // here, and the test goes on with the theme as it is.
        EXPECT_TRUE(theme->load(skins, dataFile(name), false)) << name;
        return theme;
    }

    // Builds `page` from the theme's format for the page's usage.
    void build(CPage& page, const CTheme& theme, int32_t* counter, const CPage::PageList& pages,
               const wxString& title = "Our Holiday", int32_t movieIndex = -1,
               int32_t screenType = kScreen16To9) {
        // A missing format ends only this helper, with the failure recorded; the calling test
        // continues. `counter` may be null, which means a page without a range of movies, and a
        // `movieIndex` of -1 means that the page belongs to no single movie.
        peru::P<CThemeFormat> format = theme.getFormat(screenType, page.getUsage());
        ASSERT_TRUE(format);
        // The page's own document is the target, so its old contents are replaced in place.
        // `counter` is read as the page's first movie and moved on for the next page.
        page.applyThemeFormat(theme, *format, *page.getDocument(), counter, movies, pages, title,
                              movieIndex);
    }

    // Placeholder indexes and `movieIndex` count positions in this list, not movie ids. Tests may
    // change it before `build`, which passes it on as it then is.
    std::vector<peru::P<CMovie>> movies;
};

TEST_F(PageBuilderTest, MainMenuShowsThreeMoviesAndTheNextPageGoesOn) {
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
    graphics::CGraphicDocument& document = *page->getDocument();
    // The size of the page is set before the build and must come out unchanged.
    document.setContentBox({0, 0, 1050, 576});
    // A colour left from before, under a number the theme doesn't set. The list of keys further
    // down must no longer contain it.
    document.getXDatas()->setInt("dvd.color.9", 7);
    int32_t counter = 0;
    build(*page, *theme, &counter, {});

    // Three movies fill places 0 to 2. The template's movie button 3 and the buttons for scenes,
    // previous, next and upper page have no target here and are dropped. The dependent rectangle
    // stays because movie 2 exists.
    EXPECT_EQ(describe(document), (Lines{
                                      "rectangle",
                                      "rectangle $dependent.movie#2",
                                      "button play-all 'Play' $play#0",
                                      "button play 11/0 $image.movie#0",
                                      "button play 22/0 $image.movie#1",
                                      "button play 33/0 $image.movie#2",
                                      "text 'Alpha' $title.movie#0",
                                      "text 'Beta' $title.movie#1",
                                      "text 'Gamma' $title.movie#2",
                                      "text 'Our Holiday' $title#5",
                                      "text-circle 'Beta' $title.movie#1",
                                      "image $title.movie#2",
                                      "mirror $mirror.movie#0",
                                      "movie-image $image.movie.random#4",
                                      "skin-button",
                                  }));
    const graphics::SRect box = document.getContentBox();
    EXPECT_EQ(box.width, 1050);
    EXPECT_EQ(box.height, 576);

    graphics::CXDatas& data = *document.getXDatas();
    // Comparing the complete list of keys shows what was removed as well as what was written.
    EXPECT_EQ(data.getKeys(), (std::vector<wxString>{
                                  "dvd.action.color.0", "dvd.action.color.1", "dvd.action.color.2",
                                  "dvd.action.color.3", "dvd.color.0", "dvd.color.1", "dvd.color.2",
                                  "dvd.color.3", "movieend", "movieindex", "moviestart", "theme"}));
    EXPECT_EQ(data.getInt("dvd.color.0"), 16711680);
    EXPECT_EQ(data.getInt("dvd.color.2"), 65280);
    EXPECT_EQ(data.getInt("dvd.action.color.0"), 30920) << "the activated button's own colour";
    EXPECT_EQ(data.getInt("dvd.action.color.2"), 65280);
    // The range runs from the start up to, but not including, the end. It reserves all 4 places of
    // the format although only three movies exist, and the counter moves on by the same 4.
    EXPECT_EQ(page->getMovieStart(), 0);
    EXPECT_EQ(page->getMovieEnd(), 4) << "the format's movie capacity";
    EXPECT_EQ(page->getMovieIndex(), -1);
    EXPECT_EQ(counter, 4);
    auto* theme_name = dynamic_cast<graphics::CStringXData*>(data.get("theme").get());
    ASSERT_TRUE(theme_name);
    EXPECT_EQ(theme_name->getText(), "menu");

    // The action button stands where the template's skin button stood.
    peru::P<CGraphicActionButton> play = elementAt<CGraphicActionButton>(document, "$play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->getCenter().x, 20);
    EXPECT_EQ(play->getCenter().y, 10);
    EXPECT_EQ(play->getSize().x, 30);
    EXPECT_EQ(play->getGroups(), std::vector<int>{3});
    EXPECT_EQ(play->getTags(), std::vector<wxString>{"theme"});
    // The button refers to the very skin object in the packages, not to a copy.
    EXPECT_EQ(play->getSkin().get(), skins->findSkin("test-button").get());

    for (int i = 0; i < 3; ++i) {
        peru::P<CGraphicActionButton> button =
            elementAt<CGraphicActionButton>(document, "$image.movie", i);
        ASSERT_TRUE(button) << i;
        // The tag marks buttons that menus fill by movie position. The buttons of a chapter page
        // don't get it.
        EXPECT_TRUE(button->hasTag("autoindexed-movie"));
        // The movie picture hangs on its button and isn't an element of the document, which is why
        // it has no line of its own above.
        auto* image = peru::query<CGraphicMovieImage>(button->getAttachedElement().get());
        ASSERT_TRUE(image) << i;
        EXPECT_EQ(image->getMovie().get(), movies[size_t(i)].get());
        EXPECT_EQ(image->getScaleMode(), kScaleFitting);
        EXPECT_EQ(image->getCenter().x, button->getCenter().x);
    }
    peru::P<CGraphicMovieImage> random =
        elementAt<CGraphicMovieImage>(document, "$image.movie.random", 4);
    ASSERT_TRUE(random);
    // This test doesn't seed the generator, so it can ask only that some movie is shown, not
    // which.
    EXPECT_TRUE(random->getMovie());
    EXPECT_EQ(random->getSkin().get(), skins->findSkin("test-button").get());
    EXPECT_EQ(random->getScaleMode(), kScaleFitting);

    // The same counter: the next page starts after the first one's movies;
    // not yet in the list, it goes back to the list's last page.
    peru::P<CPage> next = newPage("page1", kUsageMainMenu);
    // The counter still stands at 4, so this page covers places 4 to 7, and its recorded end is 8.
    build(*next, *theme, &counter, {page});
    EXPECT_EQ(next->getMovieStart(), 4);
    EXPECT_EQ(next->getMovieEnd(), 8);
    // With three movies, places 4 to 7 are empty, so the movie buttons, titles, mirror and
    // dependent rectangle all go. The random picture stays because it draws from the whole list
    // and not from the page's range.
    EXPECT_EQ(describe(*next->getDocument()), (Lines{
                                                  "rectangle",
                                                  "button play-all 'Play' $play#0",
                                                  "button change-page mainpage 'Previous' $prev#2",
                                                  "text 'Our Holiday' $title#5",
                                                  "movie-image $image.movie.random#4",
                                                  "skin-button",
                                              }));
}

TEST_F(PageBuilderTest, CategoryOneKeepsButtonsWithoutTarget) {
    peru::P<CTheme> theme = loadTheme("menu-keep.authedtheme");
    // The expectations below hold only for this category, so a theme file with another one has to
    // stop the test.
    ASSERT_EQ(theme->getCategory(), 1);
    peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
    int32_t counter = 0;
    build(*page, *theme, &counter, {}, "");

    // Compared with the main menu above, the four navigation buttons and the fourth movie button
    // survive without a target, each with the action "undefined".
    EXPECT_EQ(describe(*page->getDocument()), (Lines{
                                                  "rectangle",
                                                  "rectangle $dependent.movie#2",
                                                  "button play-all 'Play' $play#0",
                                                  "button undefined 'Scenes' $scenes#1",
                                                  "button undefined 'Previous' $prev#2",
                                                  "button undefined 'Next' $next#3",
                                                  "button undefined 'Up' $up#4",
                                                  "button play 11/0 $image.movie#0",
                                                  "button play 22/0 $image.movie#1",
                                                  "button play 33/0 $image.movie#2",
                                                  "button undefined $image.movie#3",
                                                  "text 'Alpha' $title.movie#0",
                                                  "text 'Beta' $title.movie#1",
                                                  "text 'Gamma' $title.movie#2",
                                                  "text-circle 'Beta' $title.movie#1",
                                                  "image $title.movie#2",
                                                  "mirror $mirror.movie#0",
                                                  "movie-image $image.movie.random#4",
                                                  "skin-button",
                                              }))
        << "no title: the \"$title\" text is left out";
    peru::P<CGraphicActionButton> placeholder =
        elementAt<CGraphicActionButton>(*page->getDocument(), "$image.movie", 3);
    ASSERT_TRUE(placeholder);
    // The tag is set even when no movie fills the place.
    EXPECT_TRUE(placeholder->hasTag("autoindexed-movie"));
    auto* empty = peru::query<CGraphicMovieImage>(placeholder->getAttachedElement().get());
    ASSERT_TRUE(empty) << "kept with an empty movie picture";
    // The picture element exists but its movie is null, so code that walks over these buttons has
    // to check for that.
    EXPECT_FALSE(empty->getMovie());
}

TEST_F(PageBuilderTest, ButtonsLeadToThePagesOfTheList) {
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
    page->setMain(true);
    peru::P<CPage> scenes = newPage("page1", kUsageSubMenu);
    // Targets are found through the usage and the extra data that pages carry. These pages are
    // never built, so their data is set by hand.
    scenes->getDocument()->getXDatas()->setInt("moviestart", 0);
    peru::P<CPage> chapters = newPage("page2", kUsageChapter);
    // This makes page2 the chapter page of movie 1, so Beta's button leads there instead of
    // playing the movie.
    chapters->getDocument()->getXDatas()->setInt("movieindex", 1);
    int32_t counter = 0;
    // Here the page is itself in the list, so "Next" is the page after it, page1. A page that
    // isn't in the list has to find its neighbours differently, as the main menu test shows.
    build(*page, *theme, &counter, {page, scenes, chapters});

    Lines buttons;
    // Searching backwards from position 0 can match only at the start, so this keeps the lines
    // that begin with "button".
    for (const std::string& line : describe(*page->getDocument()))
        if (line.rfind("button", 0) == 0)
            buttons.push_back(line);
    EXPECT_EQ(buttons, (Lines{
                           "button play-all 'Play' $play#0",
                           "button change-page page1 'Scenes' $scenes#1",
                           "button change-page page1 'Next' $next#3",
                           "button play 11/0 $image.movie#0",
                           "button change-page page2 $image.movie#1",
                           "button play 33/0 $image.movie#2",
                       }))
        << "the first page has no previous one, a main menu no upper one; movie 1 has a "
           "chapter page";
    EXPECT_EQ(elementAt<CGraphicActionButton>(*page->getDocument(), "$next", 3)
                  ->getAction()
                  ->getChangePageType(),
              kGotoPage);
}

TEST_F(PageBuilderTest, ChapterPageShowsTheChaptersOfItsMovie) {
    for (const char* name : {"Arrival", "Beach"}) {
        peru::P<CChapter> chapter = createChapter();
        chapter->setName(name);
        // The chapters go to Beta before the build, because the builder reads them from the movie
        // while it fills the page.
        movies[1]->addChapter(chapter);
    }
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    peru::P<CPage> main = newPage("mainpage", kUsageMainMenu);
    int32_t mainCounter = 0;
    // Building the main menu records its range of movies, 0 to 4. Movie 1 lies in it, so the
    // chapter page's "Up" button can lead there.
    build(*main, *theme, &mainCounter, {});

    peru::P<CPage> page = newPage("page2", kUsageChapter);
    // These two colours play the part of an earlier theme's palette and must read 0 after the
    // build.
    page->getDocument()->getXDatas()->setInt("dvd.color.0", 1);
    page->getDocument()->getXDatas()->setInt("dvd.action.color.0", 1);
    int32_t counter = 0;
    build(*page, *theme, &counter, {main}, "Our Holiday", 1);
    const graphics::CGraphicDocument& document = *page->getDocument();
    // On a chapter page the placeholder indexes count chapters of one movie: both buttons play
    // movie 22, at chapters 0 and 1.
    EXPECT_EQ(describe(document), (Lines{
                                      "button play 22/0 $image.movie#0",
                                      "button play 22/1 $image.movie#1",
                                      "text 'Arrival' $title.movie#0",
                                      "text 'Beach' $title.movie#1",
                                      "button change-page mainpage 'Up' $up#0",
                                      "mirror $mirror.movie#1",
                                  }));
    EXPECT_EQ(page->getMovieIndex(), 1);
    // As on a menu, the recorded end isn't the number of items shown: it is 3 with two chapters.
    EXPECT_EQ(page->getMovieEnd(), 3);
    EXPECT_EQ(document.getXDatas()->getInt("dvd.color.0"), 0)
        << "the submenu format has no palette";
    EXPECT_EQ(document.getXDatas()->getInt("dvd.action.color.0"), 0) << "nor an action palette";

    for (int chapter = 0; chapter < 2; ++chapter) {
        peru::P<CGraphicActionButton> button =
            elementAt<CGraphicActionButton>(document, "$image.movie", chapter);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->hasTag("autoindexed-movie"));
        auto* image = peru::query<CGraphicMovieImage>(button->getAttachedElement().get());
        ASSERT_TRUE(image);
        // Both pictures point to the same movie, and only the chapter number tells them apart.
        EXPECT_EQ(image->getMovie().get(), movies[1].get());
        EXPECT_EQ(image->getChapter(), chapter);
        EXPECT_EQ(image->getScaleMode(), kScaleFitting);
    }

    // A movie index outside the list fills nothing and finds no upper page.
    for (int32_t movieIndex : {-1, 7}) {
        // Each round gets a new page and counter, so nothing carries over from the round before.
        peru::P<CPage> lost = newPage("page3", kUsageChapter);
        int32_t lostCounter = 0;
        build(*lost, *theme, &lostCounter, {main}, "Our Holiday", movieIndex);
        // Even the "Up" button is gone: neither -1 nor 7 lies in the main menu's range of 0 to 4.
        EXPECT_EQ(describe(*lost->getDocument()), Lines{}) << movieIndex;
    }
}

TEST_F(PageBuilderTest, NegativeIndexesOfAThemeFillNothingOrWrap) {
    peru::P<CChapter> chapter = createChapter();
    chapter->setName("Arrival");
    movies[1]->addChapter(chapter);
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    // The theme hands out its own format, not a copy, so an index changed in this document is what
    // the next build sees. Each test loads its theme anew, which keeps the change from the others.
    const graphics::CGraphicDocument& mainTemplate =
        *theme->getFormat(kScreen16To9, kUsageMainMenu)->getDocument();
    elementAt<CGraphicElement>(mainTemplate, "$image.movie.random", 4)->setContentIndex(-3);
    const graphics::CGraphicDocument& chapterTemplate =
        *theme->getFormat(kScreen16To9, kUsageChapter)->getDocument();
    elementAt<CGraphicElement>(chapterTemplate, "$image.movie", 0)->setContentIndex(-1);
    elementAt<CGraphicElement>(chapterTemplate, "$title.movie", 0)->setContentIndex(-1);

    peru::P<CPage> main = newPage("mainpage", kUsageMainMenu);
    int32_t counter = 0;
    build(*main, *theme, &counter, {});
    // The built element keeps the index of its template, so it is looked up under -3.
    peru::P<CGraphicMovieImage> random =
        elementAt<CGraphicMovieImage>(*main->getDocument(), "$image.movie.random", -3);
    ASSERT_TRUE(random) << "counted from the end of the random sequence";
    EXPECT_TRUE(random->getMovie());

    peru::P<CPage> page = newPage("page2", kUsageChapter);
    // Starting again at 0 keeps the main menu's movies out of the chapter page's range.
    counter = 0;
    build(*page, *theme, &counter, {main}, "Our Holiday", 1);
    // A negative chapter index doesn't wrap as the random one does. The places changed to -1 are
    // dropped, and those with index 1 go as well because the movie has a single chapter.
    EXPECT_EQ(describe(*page->getDocument()), (Lines{
                                                  "button change-page mainpage 'Up' $up#0",
                                              }))
        << "no chapter before the first";
}

TEST_F(PageBuilderTest, RandomPicturesShowEveryMovieOncePerRound) {
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    for (uint32_t seed : {1u, 42u, 20261216u}) {
        // The generator goes on from page to page, so it is seeded right before the page whose
        // pictures are compared.
        seedPageBuilderForTesting(seed);
        peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
        // Random pictures need no counter: this format is built with a null one and still fills
        // all 11 places.
        build(*page, *theme, nullptr, {}, "Our Holiday", -1, kScreen4To3);
        const graphics::CGraphicDocument& document = *page->getDocument();
        ASSERT_EQ(document.getCount(), 11);
        std::vector<CMovie*> shown;
        for (int i = 0; i < 11; ++i) {
            peru::P<CGraphicMovieImage> image =
                elementAt<CGraphicMovieImage>(document, "$image.movie.random", i);
            ASSERT_TRUE(image) << i;
            // Bare pointers are enough for comparing, since `movies` keeps the movies alive.
            shown.push_back(image->getMovie().get());
        }
        // Movies are drawn from a bag that is refilled when empty, so each run of three shows
        // every movie once. The blocks start at 0, 3 and 6; the tenth draw opens a new round and
        // has no full block to check.
        for (size_t block = 0; block < 9; block += 3)
            EXPECT_TRUE(std::is_permutation(
                shown.begin() + std::ptrdiff_t(block), shown.begin() + std::ptrdiff_t(block) + 3,
                std::vector<CMovie*>{movies[0], movies[1], movies[2]}.begin()))
                << "seed " << seed << ", block " << block / 3;
        // Place 10 takes 10 modulo 10, the first draw again.
        EXPECT_EQ(shown[10], shown[0]) << "ten draws, then the sequence repeats";

        if (seed != 42)
            continue;
        // The generator is MT19937: the standard library's engine draws the same.
        std::mt19937 reference(seed);
        // Repeats the draw by hand. Shifting drops the lowest bit, and the rest modulo the bag's
        // size picks the movie: a draw of 9 would give 4, and 4 % 3 = 1 takes Beta and leaves
        // Alpha and Gamma. The erase must keep the order of the others, or later picks would
        // differ.
        std::vector<CMovie*> bag;
        for (size_t i = 0; i < 10; ++i) {
            if (bag.empty())
                bag = {movies[0], movies[1], movies[2]};
            const size_t index = (reference() >> 1) % bag.size();
            EXPECT_EQ(shown[i], bag[index]) << i;
            bag.erase(bag.begin() + std::ptrdiff_t(index));
        }
    }

    // Pages built earlier don't matter any more, so the list can be emptied for the case without
    // movies.
    movies.clear();
    peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
    build(*page, *theme, nullptr, {}, "Our Holiday", -1, kScreen4To3);
    EXPECT_EQ(page->getDocument()->getCount(), 0) << "no movies: random pictures are left out";
}

TEST_F(PageBuilderTest, NewThemeReplacesTheOldOneAndRestylesOwnButtons) {
    peru::P<CTheme> theme = loadTheme("menu.authedtheme");
    peru::P<CPage> page = newPage("mainpage", kUsageMainMenu);
    graphics::CGraphicDocument& document = *page->getDocument();
    peru::P<CGraphicSkinButton> own = CGraphicSkinButton::create();
    // The tag tells the builder which of the theme's button looks this button of the page's own
    // should get.
    own->addTag("small");
    document.add(own);
    // Each of these tags marks an element as part of a theme, so the build has to remove all
    // three. They are added after the page's own button, which must still end up last.
    for (const char* tag : {"background", "acquired-background", "theme"}) {
        peru::P<CGraphicElement> stale = graphics::createGraphicElement("rectangle");
        stale->addTag(tag);
        document.add(stale);
    }

    // Of the two skin buttons at the end, the first comes from the template and the second is the
    // page's own.
    const Lines expected{
        "rectangle",
        "button play-all 'Play' $play#0",
        "text 'Our Holiday' $title#5",
        "movie-image $image.movie.random#4",
        "skin-button",
        "skin-button",
    };
    // The second round starts from the result of the first. The same lines again show that a
    // rebuild clears the theme's earlier elements instead of adding to them.
    for (int round = 0; round < 2; ++round) {
        // Without a counter the page shows no movies and records no range.
        build(*page, *theme, nullptr, {});
        EXPECT_EQ(describe(document), expected) << "round " << round;
        // The pointers are compared, so the button must be the same object restyled and not a new
        // one in its place.
        EXPECT_EQ(document.getElement(document.getCount() - 1).get(), own.get())
            << "own elements last";
        EXPECT_EQ(own->getSkin().get(), skins->findSkin("test-button").get())
            << "the theme's small button look";
        // The check asks for a missing entry and not for a zero, because 0 is a valid start.
        EXPECT_FALSE(document.getXDatas()->get("moviestart"));
        EXPECT_FALSE(document.getXDatas()->get("movieend"));
    }
}

}  // namespace
}  // namespace authed::data
