// med/frame/slideshow_movie_editor_frame_preview.cpp: the main window's
// preview panel and the engine's graphics adapter choice.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include "med/error.h"
#include "med/movie_disc_handler.h"
#include "med/movie_disc_handler_display_system_info.h"
#include "med/movie_editor_app.h"
#include "med/slideshow_movie_editor_preview_panel.h"

namespace med {

namespace {

/// The options the main window's preview is made with.
constexpr int kPreviewOptions = -10;

}  // namespace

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

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_previewPanel, 1, wxEXPAND | wxALL, 0);
    host->SetSizer(sizer);
    host->Layout();
    m_previewPanel->Layout();
}

}  // namespace med
