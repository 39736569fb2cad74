// med/frame/slideshow_movie_editor_frame_preview.cpp: the main window's
// preview panel, the engine's graphics adapter choice and the show loaded
// into the panel when play is pressed.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>

#include "med/core/error.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_display_system_info.h"
#include "med/production/writers/preview_request.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"

namespace med {

namespace {

/// The options the main window's preview is made with.
constexpr int kPreviewOptions = -10;

/// The window as the preview request sees it.
class CPreviewRequestHost : public IPreviewRequestHost {
public:
    CPreviewRequestHost(CSlideshowMovieEditorFrame& window, CMovieEditorApp& app)
        : m_window(window), m_app(app) {}

    void stopAutosaveTimer() override {
        if (wxTimer* timer = m_window.getAutosaveTimer())
            timer->Stop();
    }
    void restartAutosaveTimer() override { m_window.restartAutosaveTimer(); }
    bool hasContent() override { return m_window.getTimeline()->hasContent(); }
    void enableWindow(bool enable) override { m_window.Enable(enable); }
    int getAspectRatio() override { return m_app.getAspectRatio(); }
    void makeMovieDescription(bool isPreview, wxString& videoText, wxString& audioText) override {
        m_window.makeMovieDescription(isPreview, videoText, audioText);
    }
    wxFileName getFilterFolder() override { return m_app.getFilterFolder(); }
    wxFileName getAnimationsFolder() override { return m_app.getAnimationsFolder(); }
    double getTimeMarker() override { return m_window.getTimeline()->getTimeMarker(1); }

private:
    CSlideshowMovieEditorFrame& m_window;
    CMovieEditorApp& m_app;
};

}  // namespace

void CSlideshowMovieEditorFrame::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel* panel) {
    if (!panel)
        return;
    CPreviewRequestHost host(*this, *m_application);
    med::onPlayRequested(host, playOn(*panel));
}

void CSlideshowMovieEditorFrame::selectGraphicsAdapter() {
    CMovieDiscHandler* engine = m_application->getMovieDiscHandler();
    if (!engine)
        return;
    wxWindow* focus = m_application->getFocusWindow();
    if (!focus) {
        focus = this;
        m_application->setFocusWindow(focus);
    }
    // The engine takes the window as an opaque handle.
    engine->setFocusWindow(focus->GetHandle());
    if (m_application->isHardwareSupport()) {
        m_application->writeLog("try to select hardware graphics adapter");
        engine->setGraphicsAdapter(0);
        if (engine->checkGraphicsAdapter() == 0) {
            m_application->writeLog(
                "hardware graphics acceleration not availiable, selecting software");
            engine->setGraphicsAdapter(1);
        }
    } else {
        m_application->writeLog("forced the use of software graphics acceleration");
        engine->setGraphicsAdapter(1);
    }
    m_application->writeLog(engine->getGraphicsInfo(), true);
}

void CSlideshowMovieEditorFrame::createPreviewPanel() {
    wxWindow* host = requireWindow("PreviewPanel");
    selectGraphicsAdapter();
    double aspect = m_application->getAspectRatioValue();
    if (CMovieDiscHandler* engine = m_application->getMovieDiscHandler())
        aspect = engine->queryDisplayInfo(*m_application)->getAspectRatio();

    m_previewPanel = m_application->createPreviewPanel(host, wxID_ANY, kPreviewOptions);
    if (!m_previewPanel)
        throw CError(kInternalError, "the preview panel could not be made");
    m_previewPanel->createControls(1);
    m_previewPanel->setFrameDropAllowed(false);
    m_previewPanel->setPlayerListener(this);
    m_previewPanel->setAspectRatio(aspect);
    m_previewPanel->setOverlayPainterListener(nullptr);
    m_previewPanel->setBorder(0);
    // The player starts stopped: stopping it once shows the play button, which its options
    // otherwise hide until a first stop, so that a show opened at start can be played.
    m_previewPanel->stop();

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_previewPanel, 1, wxEXPAND | wxALL, 0);
    host->SetSizer(sizer);
    host->Layout();
    m_previewPanel->Layout();
}

}  // namespace med
