// The disc project: the TV standard through the user's country, menu sizes,
// unique movie ids and page lookups.
#include "authed/data/project.h"

#include <gtest/gtest.h>

#include "authed/data/movie_ids.h"
#include "authed/data/movie_kind.h"
#include "peru/win32/os/country_code.h"

namespace authed::data {
namespace {

// The country code stays in force beyond the call that sets it, so the destructor puts back -1 for
// the tests that follow. It does not remember an earlier code, so scopes must not be nested: the
// end of the inner one would also cancel the outer one.
struct CountryCodeScope {
    explicit CountryCodeScope(int code) { peru::win32::os::setUserCountryCodeForTesting(code); }
    ~CountryCodeScope() { peru::win32::os::setUserCountryCodeForTesting(-1); }
};

// The country counts only while the stored standard is kTvAutomatic. The last two rows prove it: a
// stored kTvPal stays PAL under code 81, which otherwise gives NTSC, and a stored kTvNtsc stays
// NTSC under 49. Codes 505 and 508 fall on different sides, so a range that took in both would
// fail.
TEST(CProjectTest, AutomaticTvStandardFollowsTheCountry) {
    const struct {
        int32_t stored, country, expected;
    } cases[] = {{kTvAutomatic, 81, kTvNtsc},  {kTvAutomatic, 1, kTvNtsc},   {kTvAutomatic, 505, kTvNtsc},
                 {kTvAutomatic, 886, kTvNtsc}, {kTvAutomatic, 49, kTvPal},   {kTvAutomatic, 0, kTvPal},
                 {kTvAutomatic, 508, kTvPal},  {kTvPal, 81, kTvPal},         {kTvNtsc, 49, kTvNtsc}};
    for (const auto& c : cases) {
        // The scope must be alive when getTvStandard runs, and it ends with each pass, so no row
        // sees the code of the row before.
        CountryCodeScope country(c.country);
        CProject project;
        project.setTvStandard(c.stored);
        EXPECT_EQ(project.getTvStandard(), c.expected) << c.stored << " in " << c.country;
    }
}

// Only disc type 0 is shown with sizes that vary by screen and standard: screen 0 gives 1050x576
// or 876x480, screen 1 gives 720x576 or 720x528. Types outside 0 to 2, here 3 and -1, give a size
// of 0x0 instead of an error, so callers must be ready for zero.
TEST(CProjectTest, MenuSizeFollowsDiscScreenAndStandard) {
    const struct {
        int32_t disc, screen, tv;
        double width, height;
    } cases[] = {{0, 0, 0, 1050, 576}, {0, 0, 1, 876, 480},  {0, 1, 0, 720, 576},
                 {0, 1, 1, 720, 528},  {0, 7, 0, 1280, 720}, {1, 1, 1, 1280, 720},
                 {2, 0, 0, 1920, 1080}, {3, 0, 0, 0, 0},     {-1, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        CProject project;
        project.setDiscType(c.disc);
        project.setScreenType(c.screen);
        project.setTvStandard(c.tv);
        const graphics::SPoint size = project.getMenuSize();
        EXPECT_EQ(size.x, c.width) << c.disc << "/" << c.screen << "/" << c.tv;
        EXPECT_EQ(size.y, c.height) << c.disc << "/" << c.screen << "/" << c.tv;
    }
    EXPECT_EQ(CProject().getMenuDuration(), 10.0);
}

TEST(CProjectTest, AddedMoviesKeepDistinctIdsAndAreFoundById) {
    seedMovieIdsForTesting(5);
    CProject project;
    std::vector<peru::P<CMovie>> movies;
    for (int i = 0; i < 3; ++i) {
        peru::P<CMovie> movie = createMovie(kSlideshow);
        // Every movie gets the same id before it is added, so the clash has to be settled inside
        // addMovie. The first keeps 4711 and the later ones are given new ids.
        movie->setId(4711);
        project.addMovie(movie);
        movies.push_back(movie);
    }
    EXPECT_EQ(movies[0]->getId(), 4711);
    EXPECT_NE(movies[1]->getId(), 4711);
    EXPECT_NE(movies[2]->getId(), movies[1]->getId());
    // This also covers the pair not compared above: if the third movie still had 4711, one lookup
    // could not return both it and the first.
    for (const peru::P<CMovie>& movie : movies) EXPECT_EQ(project.findMovieById(movie->getId()), movie);
    EXPECT_FALSE(project.findMovieById(100000));
    EXPECT_EQ(project.getMovieCount(), 3);
}

// The defaults describe a page with an empty movie range, 0 to 0, that belongs to no movie, -1.
// The three numbers are stored in the document's XDatas, where the CPage lookups find them.
peru::P<CPage> pageOf(const wxString& name, int32_t usage, int32_t start = 0, int32_t end = 0,
                      int32_t movieIndex = -1, bool main = false) {
    peru::P<CPage> page = peru::newObject<CPage>();
    page->setName(name);
    page->setUsage(usage);
    page->setMain(main);
    auto extraData = page->getDocument()->getXDatas();
    extraData->setInt("moviestart", start);
    extraData->setInt("movieend", end);
    extraData->setInt("movieindex", movieIndex);
    return page;
}

// Both names match the search text once case is ignored, including the umlaut, so the expected
// page 0 shows that the first match in list order wins.
TEST(CProjectTest, FindsPagesByNameIgnoringCase) {
    CProject project;
    project.addPage(pageOf("Hauptmenü", kUsageMainMenu));
    project.addPage(pageOf("HAUPTMENÜ", kUsageSubMenu));
    EXPECT_EQ(project.findPageByName("hauptmenü"), project.getPage(0));
    EXPECT_FALSE(project.findPageByName("Kapitel"));
}

TEST(CPageTest, LookupsFindTheNavigationTargets) {
    // main 0-2, sub 2-4, sub 4-5, chapters of movie 1 (two pages), chapters of movie 3
    const CPage::PageList pages = {pageOf("main", kUsageMainMenu, 0, 2, -1, true),
                                   pageOf("sub1", kUsageSubMenu, 2, 4),
                                   pageOf("sub2", kUsageSubMenu, 4, 5),
                                   pageOf("ch1a", kUsageChapter, 0, 6, 1),
                                   pageOf("ch3", kUsageChapter, 0, 6, 3),
                                   pageOf("ch1b", kUsageChapter, 6, 9, 1),
                                   pageOf("first sub", kUsageSubMenu, 0, 2)};
    // The answer is an index into the list. Page 6 is chosen although submenu 1 stands earlier,
    // because its range starts at movie 0 while the others start at 2 and 4.
    EXPECT_EQ(CPage::findFirstSubmenuPage(pages), 6);
    // Movie 1 has chapter pages at 3 and 5, and the first of them is returned.
    EXPECT_EQ(CPage::findChapterPage(pages, 1), 3);
    EXPECT_EQ(CPage::findChapterPage(pages, 3), 4);
    EXPECT_EQ(CPage::findChapterPage(pages, 2), -1);
    // The end of a range is exclusive: movie 2 belongs to page 1 with 2-4, not to page 0 with 0-2,
    // and movie 5 lies past 4-5 and gives -1. Movies 0 and 1 are also covered by page 6, but the
    // main page comes first.
    const struct {
        int32_t movie, menuPage;
    } menus[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {5, -1}};
    for (const auto& c : menus) EXPECT_EQ(CPage::findMenuPageOfMovie(pages, c.movie), c.menuPage) << c.movie;

    // The main page and the submenus form one chain in list order, 0, 1, 2, 6, which skips the
    // chapters. Chapter pages are chained only within their movie, so 3 and 5 are neighbours and 4
    // stands alone. Up leads from a submenu to the main page and from a chapter to the menu page
    // that holds its movie: page 4 is for movie 3, which is in 2-4, hence page 1.
    const struct {
        int32_t page, previous, next, up;
    } relations[] = {{0, -1, 1, -1}, {1, 0, 2, 0}, {2, 1, 6, 0}, {3, -1, 5, 0},
                     {4, -1, -1, 1}, {5, 3, -1, 0}, {6, 2, -1, 0}};
    for (const auto& c : relations) {
        const CPage* page = pages[size_t(c.page)].get();
        EXPECT_EQ(CPage::findPreviousPage(page, pages), c.previous) << c.page;
        EXPECT_EQ(CPage::findNextPage(page, pages), c.next) << c.page;
        EXPECT_EQ(CPage::findUpPage(page, pages), c.up) << c.page;
    }
    // A page that is not in the list is treated as if it stood after the end: its previous page is
    // the last menu page, here 2, and it has no next one.
    const peru::P<CPage> stranger = pageOf("x", kUsageSubMenu);
    EXPECT_EQ(CPage::findPreviousPage(stranger.get(), {pages[0], pages[1], pages[2]}), 2);
    EXPECT_EQ(CPage::findPreviousPage(stranger.get(), {}), -1);
    EXPECT_EQ(CPage::findNextPage(stranger.get(), pages), -1);
    EXPECT_EQ(CPage::findUpPage(pageOf("n", kUsageNone).get(), pages), -1);
}

}  // namespace
}  // namespace authed::data
