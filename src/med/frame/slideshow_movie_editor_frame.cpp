// med/frame/slideshow_movie_editor_frame.cpp: the main window's construction
// from med.xrc, its title strip, tool bar and footer, and its destruction.
// The preview and the side notebook are built in their own files.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <optional>
#include <utility>

#include <wx/iconbndl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "common/components/wx/title_window.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/error.h"
#include "med/effects/plugin_manager.h"
#include "med/effects/text_effect.h"
#include "med/frame/frame_skin.h"
#include "med/frame/test_ui_map.h"
#include "med/frame/window_place.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/music/music_manager.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "moviedisc/preview/preview_panel.h"
#include "peru/mutex_factory.h"
#include "peru/string.h"
#include "peru/type_name.h"

namespace med {

namespace {

// Builds the editor's main window in a fixed sequence and takes it down again in the destructor.
// The constructor checks the plug-ins, loads the frame from the resources, has the layout built,
// then creates the timers, preview and notebook, which all rely on the frame existing. Controls
// are fetched by their resource name through one lookup that throws instead of returning null, so
// a broken layout stops construction at once. The destructor first silences whatever could call
// back into the window, and stores the geometry while the controls still exist.
constexpr int kStatusFieldWidths[] = {270, 170, 170, 170};
constexpr int kTrackListMinimumHeight = 200;
constexpr int kSplitterMinimumPane = 150;
// When the window is resized, the first pane takes this share of the change: of 100 extra pixels
// it gets 60 and the second pane 40.
constexpr double kSplitterGravity = 0.6;
const std::pair<const char*, int> kNumberedButtons[] = {
    {"StepBack1Button", 6207},         {"StepForward1Button", 6208},
    {"StepBack15Button", 6209},        {"StepForward15Button", 6210},
    {"SearchPreviousCutButton", 6211}, {"SearchNextCutButton", 6212},
};
/// Milliseconds the destructor waits for the thumbnail worker.
constexpr int kResolverShutdownMs = 5000;

}  // namespace

// A throw anywhere in this body means the destructor below does not run; only the members and
// bases built so far are destroyed. A step that needs explicit teardown therefore has to clean up
// after itself if it can fail here.
CSlideshowMovieEditorFrame::CSlideshowMovieEditorFrame(wxWindow* parent)
    : m_application(getMovieEditorApp()) {
    m_textEffect = m_application->getDefaultTextEffect();
    // The catalogue is checked before any window exists, so that a failure
    // leaves nothing on screen.
    CPluginManager* plugins = m_application->getPluginManager();
    if (!plugins || !plugins->load())
        throw CError(kMissingPlugin, "CPluginManager could not load some of the needed plugins");

    // LoadFrame fills this already constructed object rather than making a new one. Until it
    // succeeds there is no native window, so everything that needs one, child controls included,
    // comes later.
    if (!wxXmlResource::Get()->LoadFrame(this, parent, "med.MovieEditorFrameStandalone"))
        throw CError(kMissingResource, "med.MovieEditorFrameStandalone");
    // Icons are optional: without a bundle the window simply keeps its default ones, whereas a
    // missing layout raises an error.
    if (std::unique_ptr<wxIconBundle> icons = getSkinManager()->getIconBundle())
        SetIcons(*icons);
    // Has to precede the colour and splitter setup below, because it loads the panels in which
    // those controls are looked up.
    buildLayout();

    m_autosaveTimer = std::make_unique<wxTimer>(this, kAutosaveTimerId);
    m_previewTimerFirstRun = true;
    m_previewTimer = std::make_unique<wxTimer>(this, kPreviewTimerId);
    // Fires a single time, 10000 ms from here, and does not repeat unless it is started again. The
    // autosave timer above is only created at this point, not started.
    m_previewTimer->StartOnce(kPreviewTimerFirstDelay);
    m_musicList = peru::newObject<CMusicManager>();

    DragAcceptFiles(true);
    SetFocus();
    m_statusMessage.clear();
    createPreviewPanel();
    createNotebook();

    SetTitle(kTitle);
    // Cleared after the preview and notebook are built, so the window starts unmodified whatever
    // those steps did to the flag.
    m_modified = false;
    Centre(wxBOTH);
    m_fileAddRunning = peru::createSignal();

    CSkinManager& skin = *getSkinManager();
    SetBackgroundColour(skin.getColour(12));
    requireWindow("EditorButtonPanel")->SetBackgroundColour(skin.getColour(17));
    // The lookup itself throws when the name is missing; the null test after the cast catches a
    // control of that name with another class.
    auto* splitter = dynamic_cast<wxSplitterWindow*>(requireWindow("MainSplitter"));
    if (!splitter)
        throw CError(kMissingResource, "med.MovieEditorPanel: MainSplitter");
    splitter->SetMinimumPaneSize(kSplitterMinimumPane);
    splitter->SetSashGravity(kSplitterGravity);
    splitter->SetBackgroundColour(skin.getColour(17));
    if (CRecordingManager* recordings = m_application->getRecordingManager())
        recordings->deleteRecordingFolder();
    // One handler serves both zoom commands and tells them apart by the event's id.
    Bind(wxEVT_MENU, &CSlideshowMovieEditorFrame::onZoom, this, kZoomInCommand);
    Bind(wxEVT_MENU, &CSlideshowMovieEditorFrame::onZoom, this, kZoomOutCommand);
    startTestUiMapForTesting(*this);
}

// Stacks title strip, tool bar, editor panel and footer from top to bottom in the order they are
// added. Only the editor panel has proportion 1, so it alone takes up spare height.
void CSlideshowMovieEditorFrame::buildLayout() {
    CSkinManager& skin = *getSkinManager();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    m_titleStrip = new common::components::wx::CTitleWindow(this, wxID_ANY, wxDefaultPosition,
                                                             wxDefaultSize, 0, wxPanelNameStr);
    m_titleFixedBitmap = frameSkinBitmap(skin, "title_fixed.png", wxSize(320, 48));
    m_titleBitmap = frameSkinBitmap(skin, "title.png", wxSize(64, 48));
    m_titleStrip->setLeftBitmap(m_titleFixedBitmap->getBitmap());
    m_titleStrip->setBackground(m_titleBitmap->getBitmap(), true);
    sizer->Add(m_titleStrip, 0, wxEXPAND | wxALL, 0);

    m_toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_NODIVIDER);
    m_toolBar->SetBackgroundColour(skin.getColour(13));
    m_toolBar->SetToolBitmapSize(wxSize(16, 16));
    sizer->Add(m_toolBar, 0, wxEXPAND);

    m_projectFile.Clear();
    wxPanel* editorPanel = wxXmlResource::Get()->LoadPanel(this, "med.MovieEditorPanel");
    if (!editorPanel)
        throw CError(kMissingResource, "med.MovieEditorPanel");
    sizer->Add(editorPanel, 1, wxEXPAND);
    wxPanel* footer = wxXmlResource::Get()->LoadPanel(this, "med.MovieEditorFooterPanel");
    if (!footer)
        throw CError(kMissingResource, "med.MovieEditorFooterPanel");
    sizer->Add(footer, 0, wxEXPAND);

    requireWindow("EffectButton")->Show();
    auto* encode =
        dynamic_cast<CMovieEditorButton*>(requireWindow("MovieEditorFooterPanel_EncodeButton"));
    if (!encode)
        throw CError(kMissingResource,
                     "med.MovieEditorFooterPanel: MovieEditorFooterPanel_EncodeButton");
    const wxSize buttonSize(180, 40);
    peru::P<CSkinManagerBitmap> normal =
        frameSkinBitmap(skin, "moviebutton_blue_normal.png", buttonSize);
    peru::P<CSkinManagerBitmap> hover =
        frameSkinBitmap(skin, "moviebutton_blue_hover.png", buttonSize);
    peru::P<CSkinManagerBitmap> pressed =
        frameSkinBitmap(skin, "moviebutton_blue_pressed.png", buttonSize);
    peru::P<CSkinManagerBitmap> disabled =
        frameSkinBitmap(skin, "moviebutton_blue_disabled.png", buttonSize);
    encode->setBitmaps(normal.get(), hover.get(), pressed.get(), disabled.get());

    auto* statusBar = dynamic_cast<wxStatusBar*>(requireWindow("StatusBar"));
    if (!statusBar)
        throw CError(kMissingResource, "med.MovieEditorFrameStandalone: StatusBar");
    // The count must match the array, since that many widths are read from it. Positive values are
    // fixed pixel widths, so the four fields take 780 pixels and do not stretch with the window.
    statusBar->SetFieldsCount(4, kStatusFieldWidths);
    m_askBeforeClosing = true;
    // A width of -1 sets no minimum, so only the height is held at 200 pixels or more.
    requireWindow("TracklistPanel")->SetMinSize(wxSize(-1, kTrackListMinimumHeight));
    // The layout names the frame and cut buttons; the commands know them by id.
    for (const auto& [name, id] : kNumberedButtons)
        requireWindow(name)->SetId(id);
}

// Never returns null, so callers may use the result directly; they still have to check its class
// when they cast it.
wxWindow* CSlideshowMovieEditorFrame::requireWindow(const char* name) const {
    wxWindow* window = FindWindow(XRCID(name));
    // The name search is needed once a control's id has been replaced. After buildLayout gives
    // "StepBack1Button" the id 6207, the resource id no longer finds it, but its window name still
    // does.
    if (!window)
        window = FindWindow(name);
    if (!window)
        throw CError(kMissingResource, wxString::Format("med.xrc: %s", name));
    return window;
}

CSlideshowMovieEditorFrame::~CSlideshowMovieEditorFrame() {
    if (m_autosaveTimer)
        m_autosaveTimer->Stop();
    if (m_previewTimer)
        m_previewTimer->Stop();
    if (CRecordingManager* recordings = m_application->getRecordingManager()) {
        recordings->deleteRecordingFolder();
        recordings->clear();
    }
    // Reads the sash position from the splitter, so it has to run before the children are
    // destroyed.
    storeWindowSettings();
    // Nothing of the timeline's worker or the player may reach the window
    // while it goes.
    if (m_timeline) {
        // The handler is removed before the wait, so that it cannot be called during the up to
        // 5000 ms that shutdown may take.
        m_timeline->getItemResolver()->setIdleHandler(nullptr);
        m_timeline->getItemResolver()->shutdown(kResolverShutdownMs);
    }
    if (m_previewPanel) {
        // Detached before the stop, so that stopping the player does not itself report to this
        // window.
        m_previewPanel->setPlayerListener(nullptr);
        m_previewPanel->stop();
    }
    // The engine's focus window must not outlive the window.
    if (m_application->getFocusWindow() == this)
        m_application->setFocusWindow(nullptr);
    m_previewTimer.reset();
    m_autosaveTimer.reset();
    // A deleted child takes itself off its parent's list, so DestroyChildren does not meet the
    // strip a second time.
    delete m_titleStrip;
    m_titleStrip = nullptr;
    // The children go while the window's listener parts are still whole.
    DestroyChildren();
}

// Runs inside the destructor, where an escaping exception would end the program. It therefore
// looks the splitter up directly and returns when there is none, instead of using requireWindow,
// which throws.
void CSlideshowMovieEditorFrame::storeWindowSettings() {
    // A window whose construction failed before its layout stores nothing.
    auto* splitter = dynamic_cast<wxSplitterWindow*>(FindWindow(XRCID("MainSplitter")));
    if (!splitter)
        return;
    // A maximised window keeps the size and place it is restored to.
    if (!IsMaximized() && !IsIconized()) {
        // The place is the frame's outer corner as the screen has it, which
        // the next start asks for; a hidden window keeps the place stored
        // while it was shown.
        if (const std::optional<wxPoint> place = outerPlaceOnScreen(*this))
            m_application->setLastWindowPosition(*place);
        // Stored even when no place was available, so the saved size can be newer than the saved
        // position.
        m_application->setLastWindowSize(GetSize());
    }
    // Written in every window state. Closing a maximised window thus records true and the current
    // sash, while the size and position of an earlier normal state stay stored.
    m_application->setWindowMaximized(IsMaximized());
    m_application->setLastSashPosition(splitter->GetSashPosition());
}

// Answers true for every type and leaves both reference arguments as the caller set them.
bool CSlideshowMovieEditorFrame::queryCast(const std::type_info&, peru::IBase*&,
                                           peru::SCastCandidate*&) {
    return true;
}

// typeid on the object gives its run-time class, so a subclass is described by its own name
// without overriding this.
peru::String CSlideshowMovieEditorFrame::getDescription() const {
    return peru::getTypeName(typeid(*this)) + " object";
}

}  // namespace med
