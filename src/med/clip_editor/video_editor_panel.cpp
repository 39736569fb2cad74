// med/clip_editor/video_editor_panel.cpp: the clip editor's picture at a time, its layers and the
// scene-cut search with its progress pictures.
#include "med/clip_editor/video_editor_panel.h"

#include <algorithm>

#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/graphic_controls.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/skin_manager.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "peru/mutex_factory.h"

namespace med {

namespace {

/// The page of the shown documents: the application's preview rectangle, or 16:9.
graphics::SRect previewRect() {
    // Without an application object the page falls back to 160 x 90, so the panel can still show
    // pictures.
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    if (!app)
        return graphics::SRect(0, 0, 160, 90);
    const wxRect2DDouble size = app->getPreviewSize();
    return graphics::SRect(size.m_x, size.m_y, size.m_width, size.m_height);
}

}  // namespace

CVideoEditorPanel::CVideoEditorPanel(wxWindow* parent)
    : m_searchRunning(peru::getSignalFactory()->create()),
      m_searchAbort(peru::getSignalFactory()->create()),
      m_progressTimer(this, kProgressTimerId),
      m_renderer(&renderTimelinePictureAt) {
    if (!wxXmlResource::Get()->LoadPanel(this, parent, "med.VideoEditPanel"))
        throw CError(kMissingResource, "med.VideoEditPanel");
    Bind(EVT_FOUND_CUT, &CVideoEditorPanel::onFoundCut, this, kFoundCutCommand);
    Bind(wxEVT_TIMER, &CVideoEditorPanel::onProgressTimer, this, kProgressTimerId);
}

// The search thread holds this panel as its listener, so the members must outlive it. The abort is
// set first, then the running signal is polled every 10 ms until the thread has finished.
CVideoEditorPanel::~CVideoEditorPanel() {
    m_progressTimer.Stop();
    m_searchAbort->set();
    // The thread stops at its next frame; it needs nothing of this thread to get there.
    while (m_searchRunning->wait(0))
        wxMilliSleep(10);
}

// The plain panel cannot make elements; null tells the caller that none was made.
peru::P<graphics::CGraphicElement> CVideoEditorPanel::newText() { return nullptr; }
peru::P<graphics::CGraphicElement> CVideoEditorPanel::newImage() { return nullptr; }
peru::P<graphics::CGraphicElement> CVideoEditorPanel::newShape() { return nullptr; }

void CVideoEditorPanel::setDocument(graphics::CGraphicContainer* document) {
    if (!m_view)
        return;
    // Holds a reference during the call, which also keeps a newly created empty document alive
    // until the view has been given it.
    peru::P<graphics::CGraphicContainer> shown = document;
    if (!shown)
        shown = graphics::CGraphicDocument::create();
    // The page is set on the caller's document too, so its content box changes when it is shown.
    shown->setContentBox(previewRect());
    m_view->setDocument(shown.get());
    m_view->Refresh(false);
}

void CVideoEditorPanel::setBackgroundBitmap(const wxBitmap* bitmap) {
    if (!m_view)
        return;
    // Removes the overlay layer along with the old picture, which is why the overlay is added
    // again below. A null bitmap leaves the view without layers.
    m_view->clearLayers();
    if (!bitmap)
        return;
    // Created once, with the first picture, and reused afterwards. The hook is virtual, so calling
    // it from the constructor would not reach a derived class's buttons.
    if (!m_overlayControls) {
        m_overlayControls = graphics::components::CGraphicScreenControls::create();
        createOverlayControls(m_overlayControls.get());
    }
    m_view->addElementControl(kOverlayLayerId, m_overlayControls.get(), false);
    const graphics::SRect rect = previewRect();
    // The picture sits in a document of its own, apart from the one setDocument() shows, so
    // replacing one leaves the other alone.
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->setContentBox(rect);
    auto picture = peru::newObject<graphics::CGraphicImage>(rect, *bitmap);
    picture->setStateFlag10(false);
    document->add(picture.get());
    m_view->addElementControlWithObject(-1, document.get(), nullptr, false);
}

void CVideoEditorPanel::render() {
    // Without items only the document is emptied; the background picture stays.
    if (m_items.empty()) {
        setDocument(nullptr);
        return;
    }
    STimelinePictureRequest request;
    request.items = m_items;
    request.time = m_currentTime;
    request.transitionIcon = m_transitionIcon;
    request.backgroundEnabled = m_backgroundEnabled;
    request.automaticColour = m_automaticColour;
    request.castShadows = m_castShadows;
    request.backgroundColour = m_backgroundColour;
    const graphics::SRect page = previewRect();
    // Guards the division; with a height of 0 the request keeps its default aspect. A page of 160
    // x 90 gives about 1.78.
    if (page.height > 0)
        request.aspect = page.width / page.height;
    std::unique_ptr<wxBitmap> bitmap = m_renderer ? m_renderer(request) : nullptr;
    // Without a renderer or a result the previous picture and document stay in place.
    if (!bitmap)
        return;
    setBackgroundBitmap(bitmap.get());
    setDocument(nullptr);
}

void CVideoEditorPanel::setCurrentTime(double time) {
    // Stopping the timer and dropping the waiting picture come first, or a late progress picture
    // could replace the one rendered here. A running search is not aborted by this.
    m_progressTimer.Stop();
    dropPendingPicture();
    m_currentTime = std::max(time, 0.0);
    render();
}

// Only stores the values; they show at the next render().
void CVideoEditorPanel::setBackgroundColour(bool automatic, const wxColour& colour) {
    m_automaticColour = automatic;
    m_backgroundColour = colour;
}

bool CVideoEditorPanel::cancelWork() {
    m_progressTimer.Stop();
    dropPendingPicture();
    // The result tells whether a search was running. The abort is only requested, not waited for,
    // so startCutSearch() can still refuse for a moment afterwards.
    if (!m_searchRunning->wait(0))
        return false;
    m_searchAbort->set();
    return true;
}

void CVideoEditorPanel::dropPendingPicture() {
    // The search thread writes this image while the GUI thread reads it, so each access takes the
    // lock.
    wxCriticalSectionLocker lock(m_lock);
    m_pendingImage = wxImage();
}

bool CVideoEditorPanel::hasPendingProgressPicture() const {
    wxCriticalSectionLocker lock(m_lock);
    return m_pendingImage.IsOk();
}

void CVideoEditorPanel::startCutSearch(bool forward) {
    // One search at a time, because the signals and the pending picture are shared by all of them.
    if (m_items.empty() || m_searchRunning->wait(0))
        return;
    // The search works on the last item of the list; anything but a video clip ends it here,
    // before caption or timer change.
    auto* clip = toTrackListBoxVideoClipItem(m_items.back().get());
    if (!clip)
        return;
    if (m_view) {
        wxString caption = localizeToWx("med.CVideoEditorPanel.cutabort", "%ESC% to abort");
        caption.Replace("%ESC%", graphics::CSkinManager::formatImageMarker("KEY_ESC"));
        m_view->setCaption(caption);
        m_view->showCaption(true);
    }
    // Must come before the thread starts: an abort left set by cancelWork() would end the new
    // search at once.
    m_searchAbort->reset();
    m_progressTimer.Start(kProgressInterval, wxTIMER_CONTINUOUS);
    CCutFinderThread::start(new CCutFinderThread(m_searchRunning, m_searchAbort, this, this,
                                                 cutSearchClipOf(*clip), m_currentTime, forward,
                                                 m_videoOpener));
}

void CVideoEditorPanel::onCutSearchProgress(CVideoCutDetector&, double, const wxImage& image) {
    // A deep copy: the frame's own reference count stays on the search thread.
    wxImage copy = image.Copy();
    wxCriticalSectionLocker lock(m_lock);
    // Only the newest picture is kept; one the timer has not fetched yet is overwritten. The
    // copying is done before the lock, so the GUI thread waits only for the move.
    m_pendingImage = std::move(copy);
}

void CVideoEditorPanel::onProgressTimer(wxTimerEvent&) {
    wxImage image;
    {
        wxCriticalSectionLocker lock(m_lock);
        // Takes the picture and leaves an empty one, so a tick without a new frame does nothing.
        // The conversion and drawing happen after the lock is released and do not hold up the
        // search.
        std::swap(image, m_pendingImage);
    }
    if (!image.IsOk())
        return;
    const wxBitmap bitmap(image);
    ++m_progressPicturesShown;
    setBackgroundBitmap(&bitmap);
    setDocument(nullptr);
}

void CVideoEditorPanel::onFoundCut(CFoundCutEvent& event) { onCutFound(event.getTime()); }

void CVideoEditorPanel::onCutFound(double time) {
    if (m_view)
        m_view->showCaption(false);
    // Stops the progress timer and renders the found time before the listener is told, so the
    // listener already finds the panel at that time.
    setCurrentTime(time);
    if (m_cutFinishListener)
        m_cutFinishListener->onCutFound(time);
}

}  // namespace med
