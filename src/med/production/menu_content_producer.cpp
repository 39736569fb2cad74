// med/production/menu_content_producer.cpp: the authoring project of a disc
// with one main menu page and the slideshow, rendered by the authoring model.
#include "med/production/menu_content_producer.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <wx/bitmap.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/editable.h"
#include "authed/data/page.h"
#include "authed/data/project.h"
#include "authed/data/theme.h"
#include "authed/data/theme_format.h"
#include "graphics/graphic_container.h"
#include "graphics/rect.h"
#include "graphics/skin/package.h"
#include "graphics/skin/packages.h"
#include "graphics/skin/skin.h"
#include "med/error.h"
#include "moviedisc/infilexml/infile.h"

namespace med {

namespace {

namespace authoring = authed::data;

// The menu page's thumbnail rectangle: the unit the theme's templates are
// laid out in.
constexpr double kThumbnailWidth = 160;
// Both heights follow from the width: 160 * 9 / 16 = 90 and 160 * 3 / 4 = 120. A change to one of
// the three needs the others changed with it.
constexpr double kWideThumbnailHeight = 90;
constexpr double kNarrowThumbnailHeight = 120;

}  // namespace

CMenuContentProducer::CMenuContentProducer(bool pal, bool bluray, bool bluray720, bool wide,
                                           const wxString& videoText, const wxString& audioText,
                                           const wxFileName& menuThemesFolder,
                                           const wxFileName& themeFile,
                                           const wxFileName& workFolder, const wxString& discLabel)
    : CMenuContentProducerBase(pal, bluray, bluray720, wide, videoText, audioText),
      m_workFolder(workFolder), m_discLabel(discLabel) {
    auto packages = peru::newObject<graphics::skin::CPackages>();
    // The folder is read first because load() below is handed the packages.
    packages->loadFolder(menuThemesFolder, "*.grskn");
    m_theme = peru::newObject<authoring::CTheme>();
    // The file test comes first, so load() is not called for a missing file. A throw here leaves
    // the object unmade: the destructor does not run, and the work folder is left to the caller.
    if (!themeFile.FileExists() || !m_theme->load(packages, themeFile, false))
        throw CError(kMissingResource,
                     "could not load the disc menu theme " + themeFile.GetFullPath());
}

CMenuContentProducer::~CMenuContentProducer() {
    // The rendered menu may be large; the disc is made by now.
    std::error_code ignored;
    // GetPath() gives the directory part, so m_workFolder must be a wxFileName made as a
    // directory; with a file name in it, the folder around it would go. The error_code overload
    // reports a failed removal without throwing a filesystem error out of the destructor.
    std::filesystem::remove_all(std::string(m_workFolder.GetPath().utf8_str()), ignored);
}

peru::P<authed::data::CProject> CMenuContentProducer::buildProject() const {
    const int32_t screenType = m_wide ? authoring::kScreen16To9 : authoring::kScreen4To3;
    auto project = peru::newObject<authoring::CProject>();
    project->setScreenType(screenType);
    // m_bluray is asked first, so m_bluray720 counts only for a Blu-ray: false and true give a DVD
    // here, although movieWidth() would then answer 1280.
    project->setDiscType(!m_bluray     ? authoring::kDiscDvd
                         : m_bluray720 ? authoring::kDiscBluray720
                                       : authoring::kDiscBluray1080);
    project->setTvStandard(m_pal ? authoring::kTvPal : authoring::kTvNtsc);

    auto movie = peru::newObject<authoring::CSlideshow>();
    movie->setMoviedisc(*slideshowDescription());
    movie->setWidth(movieWidth());
    movie->setHeight(movieHeight());
    movie->setThumbnail(wxBitmap(10, 10));
    movie->setLargeThumbnail(wxBitmap(10, 10));
    project->addMovie(movie);

    peru::P<authoring::CThemeFormat> format =
        m_theme->getFormat(screenType, authoring::kUsageMainMenu);
    // Without this test a theme that lacks the aspect would have a null format dereferenced below.
    if (!format)
        throw CError(kMissingResource, "the disc menu theme has no main menu for the aspect");
    auto page = peru::newObject<authoring::CPage>();
    // Set before applyThemeFormat, which is handed this document. A wide page gets the box 0, 0,
    // 160, 90.
    page->getDocument()->setContentBox(graphics::SRect{
        0, 0, kThumbnailWidth, m_wide ? kWideThumbnailHeight : kNarrowThumbnailHeight});
    page->setUsage(authoring::kUsageMainMenu);
    page->setMain(true);
    // Index of the one entry in `movies`; its value after the call is not read.
    int32_t firstMovie = 0;
    const std::vector<peru::P<authoring::CMovie>> movies = {movie};
    page->applyThemeFormat(*m_theme, *format, *page->getDocument(), &firstMovie, movies, {},
                           m_discLabel, -1);
    project->addPage(page);
    // Runs last, when the project holds both the movie and the page.
    project->resolveMovieReferences();
    return project;
}

peru::P<brm::discmenuxml::CContent> CMenuContentProducer::produce() {
    // The project is built anew on each call.
    auto producer =
        peru::newObject<authoring::CDiscMenuContentProducer>(buildProject(), m_workFolder);
    return producer->produceDiscMenu();
}

}  // namespace med
