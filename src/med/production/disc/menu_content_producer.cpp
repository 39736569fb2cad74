// med/production/disc/menu_content_producer.cpp: the authoring project of a disc
// with one main menu page and the slideshow, rendered by the authoring model.
#include "med/production/disc/menu_content_producer.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>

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
#include "med/core/error.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/infile.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/uri.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/exception.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

namespace authoring = authed::data;

// The menu page's thumbnail rectangle: the unit the theme's templates are
// laid out in.
constexpr double kThumbnailWidth = 160;
constexpr double kWideThumbnailHeight = 90;
constexpr double kNarrowThumbnailHeight = 120;

// The show's picture on its menu button, and the larger one the page may show.
constexpr int kThumbnailPixels = 320;
constexpr int kLargeThumbnailPixels = 640;

/// The picture file of the show's first slide: the earliest track whose filter names a
/// picture as "first"; empty when the show starts with none.
wxString firstSlideFile(const moviedisc::infilexml::CInfile& description) {
    namespace infilexml = moviedisc::infilexml;
    double earliest = std::numeric_limits<double>::infinity();
    peru::String found;
    const infilexml::CVideoTracklist& video = *description.getVideoTracklist();
    for (int32_t i = 0; i < video.getTrackCount(); ++i) {
        const peru::P<infilexml::CTrack> track = video.getTrack(i);
        auto* filter = dynamic_cast<infilexml::CFilter*>(track->getItem().get());
        if (!filter || track->getStart() >= earliest)
            continue;
        for (int32_t p = 0; p < filter->getParameterCount(); ++p) {
            auto* uri = dynamic_cast<infilexml::CUri*>(filter->getParameter(p).get());
            if (uri && uri->getName() == peru::String("first")) {
                found = uri->getValue();
                earliest = track->getStart();
            }
        }
    }
    if (found->isNull() || found->getLength() == 0)
        return wxString();
    return wxutil::toWxString(peru::uriToPath(peru::makeURI(found).get(), false));
}

/// `picture` fitted into a black width x height, as the timeline shows a still; all black
/// when the picture does not load.
wxBitmap fittedPicture(const wxImage& picture, int width, int height) {
    wxImage canvas(width, height);  // black
    if (picture.IsOk() && picture.GetWidth() > 0 && picture.GetHeight() > 0) {
        const double scale = std::min(double(width) / picture.GetWidth(),
                                      double(height) / picture.GetHeight());
        const int w = std::max(1, int(picture.GetWidth() * scale));
        const int h = std::max(1, int(picture.GetHeight() * scale));
        canvas.Paste(picture.Scale(w, h, wxIMAGE_QUALITY_HIGH), (width - w) / 2,
                     (height - h) / 2);
    }
    return wxBitmap(canvas);
}

}  // namespace

CMenuContentProducer::CMenuContentProducer(bool pal, bool bluray, bool bluray720, bool wide,
                                           const wxString& videoText, const wxString& audioText,
                                           const wxFileName& menuThemesFolder,
                                           const wxFileName& themeFile,
                                           const wxFileName& workFolder, const wxString& discLabel)
    : CMenuContentProducerBase(pal, bluray, bluray720, wide, videoText, audioText),
      m_workFolder(workFolder), m_discLabel(discLabel) {
    auto packages = peru::newObject<graphics::skin::CPackages>();
    packages->loadFolder(menuThemesFolder, "*.grskn");
    m_theme = peru::newObject<authoring::CTheme>();
    const wxString cannotLoad = "could not load the disc menu theme " + themeFile.GetFullPath();
    bool loaded = false;
    try {
        loaded = themeFile.FileExists() && m_theme->load(packages, themeFile, false);
    } catch (const peru::CException& error) {
        // A damaged theme: the reader's words alone would not say which file they are about.
        throw CError(kMissingResource, cannotLoad + ":\n" + wxutil::toWxString(error.getText()));
    }
    if (!loaded)
        throw CError(kMissingResource, cannotLoad);
}

CMenuContentProducer::~CMenuContentProducer() {
    // The rendered menu may be large; the disc is made by now.
    std::error_code ignored;
    std::filesystem::remove_all(std::string(m_workFolder.GetPath().utf8_str()), ignored);
}

peru::P<authed::data::CProject> CMenuContentProducer::buildProject() const {
    const int32_t screenType = m_wide ? authoring::kScreen16To9 : authoring::kScreen4To3;
    auto project = peru::newObject<authoring::CProject>();
    project->setScreenType(screenType);
    project->setDiscType(!m_bluray     ? authoring::kDiscDvd
                         : m_bluray720 ? authoring::kDiscBluray720
                                       : authoring::kDiscBluray1080);
    project->setTvStandard(m_pal ? authoring::kTvPal : authoring::kTvNtsc);

    auto movie = peru::newObject<authoring::CSlideshow>();
    const peru::P<moviedisc::infilexml::CInfile> description = slideshowDescription();
    movie->setMoviedisc(*description);
    movie->setWidth(movieWidth());
    movie->setHeight(movieHeight());
    // The menu shows the show by its first slide.
    wxImage firstSlide;
    const wxString file = firstSlideFile(*description);
    if (!file.empty()) {
        wxLogNull quiet;  // a picture that does not load leaves the button black
        firstSlide.LoadFile(file);
    }
    const auto heightFor = [this](int width) { return width * movieHeight() / movieWidth(); };
    movie->setThumbnail(
        fittedPicture(firstSlide, kThumbnailPixels, heightFor(kThumbnailPixels)));
    movie->setLargeThumbnail(
        fittedPicture(firstSlide, kLargeThumbnailPixels, heightFor(kLargeThumbnailPixels)));
    project->addMovie(movie);

    peru::P<authoring::CThemeFormat> format =
        m_theme->getFormat(screenType, authoring::kUsageMainMenu);
    if (!format)
        throw CError(kMissingResource, "the disc menu theme has no main menu for the aspect");
    auto page = peru::newObject<authoring::CPage>();
    page->getDocument()->setContentBox(graphics::SRect{
        0, 0, kThumbnailWidth, m_wide ? kWideThumbnailHeight : kNarrowThumbnailHeight});
    page->setUsage(authoring::kUsageMainMenu);
    page->setMain(true);
    int32_t firstMovie = 0;
    const std::vector<peru::P<authoring::CMovie>> movies = {movie};
    page->applyThemeFormat(*m_theme, *format, *page->getDocument(), &firstMovie, movies, {},
                           m_discLabel, -1);
    project->addPage(page);
    project->resolveMovieReferences();
    return project;
}

peru::P<brm::discmenuxml::CContent> CMenuContentProducer::produce() {
    auto producer =
        peru::newObject<authoring::CDiscMenuContentProducer>(buildProject(), m_workFolder);
    return producer->produceDiscMenu();
}

}  // namespace med
