// authed/data/disc_menu_content_producer.cpp: the walk from the main page
// over every page and movie a button reaches, and the infile list.
#include "authed/data/disc_menu_content_producer.h"

#include <memory>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

using brm::discmenuxml::CInfile;

/// The folder's "file" URI.
peru::P<peru::IURI> folderUri(const wxFileName& folder) {
    return peru::makeURI(wxutil::fromWxString(wxutil::pathToURIText(folder.GetFullPath())));
}

}  // namespace

// An object is marked as visited when it is queued, not when it is produced. If the main page
// links to a second page and that one links back, the main page is not queued again and the walk
// ends.
void SDiscMenuState::queue(const peru::P<CPage>& page) {
    if (page && visited.insert(page.get()).second)
        worklist.push_back({page, nullptr});
}

// Shares the visited set with the pages, so several buttons playing one movie lead to a single
// infile.
void SDiscMenuState::queue(const peru::P<CMovie>& movie) {
    if (movie && visited.insert(movie.get()).second)
        worklist.push_back({nullptr, movie});
}

int32_t infileSubtypeOfMovie(const CMovie& movie) {
    switch (movie.getKind()) {
    case kMovieFile:
        return CInfile::SUBTYPE_MOVIE;
    case kSlideshow:
        return CInfile::SUBTYPE_SLIDESHOW;
    case kEditedMovie:
        return CInfile::SUBTYPE_EDITED_MOVIE;
    case kMovieTheme:
        return CInfile::SUBTYPE_THEME_M3D;
    default:
        return CInfile::SUBTYPE_MOVIE;
    }
}

// Menu size and duration are read once here; later changes to them in the project have no effect,
// whereas pages and movies are read when the menu is produced.
CDiscMenuContentProducer::CDiscMenuContentProducer(const peru::P<CProject>& project,
                                                   const wxFileName& folder)
    : m_project(project), m_size(project->getMenuSize()),
      m_menuDuration(project->getMenuDuration()), m_folder(folder) {}

CDiscMenuContentProducer::~CDiscMenuContentProducer() = default;

// Runs in fixed stages: display settings, ids for all movies and pages, the resource archive, the
// walk over the worklist, then the infile list. Each stage relies on the ones before it, for
// example buttons on the ids and page descriptions on the archive's path.
peru::P<brm::discmenuxml::CContent> CDiscMenuContentProducer::produceDiscMenu() {
    peru::P<brm::discmenuxml::CContent> content = peru::newObject<brm::discmenuxml::CContent>();
    SDiscMenuState state;
    state.folder = folderUri(m_folder);
    state.outputSize = m_size;

    brm::discmenuxml::CDisplaySettings& display = *content->getDisplaySettings();
    // The casts drop any fraction, so 719.9 becomes 719.
    display.setWidth(int32_t(state.outputSize.x));
    display.setHeight(int32_t(state.outputSize.y));
    // Each of these three settings tests for one value and treats anything else as the other: PAL,
    // Blu-ray and 16:9 are the fallbacks.
    display.setDisplayFormat(m_project->getTvStandard() == kTvNtsc
                                 ? brm::discmenuxml::CDisplaySettings::DISPLAY_NTSC
                                 : brm::discmenuxml::CDisplaySettings::DISPLAY_PAL);
    display.setFormat(m_project->getDiscType() == kDiscDvd
                          ? brm::discmenuxml::CDisplaySettings::FORMAT_DVD
                          : brm::discmenuxml::CDisplaySettings::FORMAT_BLURAY);
    display.setAspect(m_project->getScreenType() == kScreen4To3
                          ? brm::discmenuxml::CDisplaySettings::ASPECT_43
                          : brm::discmenuxml::CDisplaySettings::ASPECT_169);

    // All ids exist before the first page is produced, because a button may refer to a page or
    // movie that is still waiting in the worklist.
    for (const peru::P<CMovie>& movie : m_project->getMovies())
        state.movieIds[movie.get()] = wxutil::fromWxString(movie->getNodeName());
    for (int32_t i = 0; i < m_project->getPageCount(); ++i) {
        const peru::P<CPage> page = m_project->getPage(i);
        // The number is the page's index in the project: with the main page at index 1, three
        // pages get "page0", "mainpage" and "page2".
        state.pageIds[page.get()] = page->isMain()
                                        ? peru::String("mainpage")
                                        : wxutil::fromWxString(wxString::Format("page%d", i));
        // The first main page starts the walk. Without one the worklist stays empty and the loop
        // below does not run.
        if (page->isMain() && !state.mainPage) {
            state.mainPage = page;
            state.queue(page);
        }
    }

    const peru::P<peru::IURI> zipUri =
        peru::getSystem()->createUniqueFile(state.folder.get(), "authed", "tmp.zip");
    // Must be set before the walk, since prepareAuthoringFilter adds the archive's path only once
    // this name is valid.
    m_resourceZipFile = wxFileName(wxutil::toWxString(peru::uriToPath(zipUri.get(), false)));
    auto file = std::make_unique<wxFileOutputStream>(m_resourceZipFile.GetFullPath());
    if (!file->IsOk())
        throw peru::CError("could not open the resource archive " +
                           wxutil::fromWxString(m_resourceZipFile.GetFullPath()));
    // The ZIP stream writes into the file stream, so it is declared after it and destroyed before
    // it, also when an error is thrown.
    auto zip = std::make_unique<wxZipOutputStream>(*file, -1, wxConvLocal);
    state.resources = peru::newObject<graphics::CZipResources>(zip.get());
    state.resources->setPngMode(true);

    TInfileMap movieInfiles;
    brm::discmenuxml::CPages& pages = *content->getMenu()->getPages();
    // The list can grow while it is processed, as addSelectAction queues new targets at its end,
    // so pages and movies come out in the order they were found.
    while (!state.worklist.empty()) {
        // Copied, not referenced, because pop_front destroys the entry.
        const SDiscMenuWork work = state.worklist.front();
        state.worklist.pop_front();
        if (work.movie) {
            peru::P<CInfile> infile = produceMovieInfile(work.movie, state);
            movieInfiles[infile->getId()] = infile;
        } else {
            peru::P<CInfile> background = producePageContent(pages, work.page, state);
            state.pageInfiles[background->getId()] = background;
        }
    }
    // Only after the walk is it known which movies are played. This must also precede fillInfiles,
    // which takes entries out of the map.
    addDependentInfiles(state, movieInfiles);
    fillInfiles(*content->getInfiles(), state, movieInfiles);

    // The resource store was given a plain pointer to the ZIP stream, so it is released before
    // that stream is closed.
    state.resources = nullptr;
    // The ZIP stream goes first because closing it still writes the archive's directory into the
    // file.
    const bool closed = zip->Close() && file->Close();
    if (!closed)
        throw peru::CError("could not complete the resource archive " +
                           wxutil::fromWxString(m_resourceZipFile.GetFullPath()));
    return content;
}

peru::P<CInfile> CDiscMenuContentProducer::produceMovieInfile(const peru::P<CMovie>& movie,
                                                              SDiscMenuState& state) {
    peru::P<CInfile> infile = peru::newObject<CInfile>();
    infile->setTitle(wxutil::fromWxString(movie->getTitle()));
    infile->setType(CInfile::TYPE_MOVIE);
    infile->setNormalizeAudio(movie->getNormalizeAudio());
    infile->setSubtype(infileSubtypeOfMovie(*movie));
    // Without a description the infile is still returned, with its id, size and chapters.
    peru::P<moviedisc::infilexml::CInfile> description = movie->writeDescription(0);
    if (description) {
        // Nested infiles are only collected here; addDependentInfiles decides later which of them
        // need an entry of their own.
        for (int32_t i = 0; i < description->getInfileCount(); ++i)
            state.subDescriptions.push_back(description->getInfile(i));
        infile->setMovieDescription(description);
    }
    // The same id that a play action stores as its infile id, which ties the button to this
    // infile.
    infile->setId(state.movieIds[movie.get()]);
    infile->setWidth(movie->getWidth());
    infile->setHeight(movie->getHeight());
    for (int32_t i = 0; i < movie->getChapterCount(); ++i)
        infile->addChapter(movie->getChapter(i)->getTimestamp());
    return infile;
}

// Adds an infile for each collected sub-description whose movie has none yet. The description's
// owner must be a CMovie, as createMovieTracks sets it, since title, kind and size are read from
// it.
void CDiscMenuContentProducer::addDependentInfiles(SDiscMenuState& state,
                                                   TInfileMap& movieInfiles) const {
    for (const peru::P<moviedisc::infilexml::CInfile>& description : state.subDescriptions) {
        // The map check lets a played movie keep its full infile and gives a movie shown on two
        // pages only one dependent entry.
        if (description->getId()->isNull() || movieInfiles.count(description->getId()))
            continue;
        // Movies shown on a page but never played: the page's movie layer
        // refers to them, so the disc needs their pictures without sound.
        CMovie* movie = peru::cast<CMovie>(description->getOwner().get());
        description->setAudioTracklist(nullptr);
        peru::P<CInfile> infile = peru::newObject<CInfile>();
        infile->setTitle(wxutil::fromWxString(movie->getTitle()));
        infile->setType(CInfile::TYPE_DEPENDENT);
        infile->setSubtype(infileSubtypeOfMovie(*movie));
        infile->setWidth(movie->getWidth());
        infile->setHeight(movie->getHeight());
        infile->setMovieDescription(description);
        infile->setId(description->getId());
        movieInfiles[description->getId()] = infile;
        // Cleared last, because the lines above still copy the id to the infile and use it as the
        // map key.
        description->setId(peru::String(peru::SNull()));
    }
}

// Sets the order of the list: project movies in project order, then the remaining movie infiles,
// then the page infiles. The last two groups follow the character order of their ids, in which
// "page10" comes before "page2".
void CDiscMenuContentProducer::fillInfiles(brm::discmenuxml::CInfiles& infiles,
                                           SDiscMenuState& state, TInfileMap& movieInfiles) const {
    for (const peru::P<CMovie>& movie : m_project->getMovies()) {
        const auto found = movieInfiles.find(state.movieIds[movie.get()]);
        // A movie that was neither played nor shown has no entry.
        if (found == movieInfiles.end())
            continue;
        infiles.addInfile(found->second);
        // Removed so that the next loop adds only what is left and no infile appears twice.
        movieInfiles.erase(found);
    }
    for (const auto& entry : movieInfiles)
        infiles.addInfile(entry.second);
    for (const auto& entry : state.pageInfiles)
        infiles.addInfile(entry.second);
}

}  // namespace authed::data
