// med/frame/slideshow_movie_editor_frame_routing.cpp: the main window's routing table (which
// control, menu, timer or window event runs which operation) and the commands taken before
// it: the posted commands 6559, 6552, 6554 and 6236, and the forwarding to the credits wizard
// and the clip editor's graphic editor.
#include "med/frame/slideshow_editor_frame.h"

#include <set>
#include <utility>

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/hyperlink.h>
#include <wx/listbase.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/view.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/current_error_text.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/main_window_texts.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"

namespace med {

namespace {

/// The member `Handler` called with the event as the type it takes.
template <class Method> struct SHandlerTraits;
// Takes a pointer to member apart into its window class and its event class. It matches only a
// non-const method that returns void and takes one event by non-const reference; a handler of
// another shape finds just the undefined primary template and fails to compile.
template <class Window, class Event> struct SHandlerTraits<void (Window::*)(Event&)> {
    using TWindow = Window;
    using TEvent = Event;
};

// The handler is a template argument, so every handler gets a free function with the same
// signature, which a row can hold as SRoute::TInvoke. Both casts are unchecked: the row's event
// type must produce the event class the handler takes, as wxEVT_TIMER does for a wxTimerEvent, and
// the window must really be of the class that declares the handler.
template <auto Handler> void invoke(CSlideshowMovieEditorFrame& window, wxEvent& event) {
    using Traits = SHandlerTraits<decltype(Handler)>;
    (static_cast<typename Traits::TWindow&>(window).*Handler)(
        static_cast<typename Traits::TEvent&>(event));
}

using SRoute = CSlideshowMovieEditorFrame::SRoute;

/// A row on one id or an id range.
SRoute onId(wxEventType type, int first, const char* operation,
            SRoute::TInvoke call = nullptr, int last = 0) {
    // A last id of 0 means a single id; bindEvents turns it into a range that ends where it
    // starts.
    return SRoute{type, first, last, nullptr, operation, call};
}
/// A row on the control of the layout named `control`.
SRoute onControl(wxEventType type, const char* control, const char* operation,
                 SRoute::TInvoke call = nullptr) {
    // wxID_ANY is only a placeholder here: because the control name is set, getRouteId looks the
    // id up by name and ignores this field.
    return SRoute{type, wxID_ANY, 0, control, operation, call};
}
/// A row on the window's own event.
SRoute onWindow(wxEventType type, const char* operation, SRoute::TInvoke call) {
    // With neither a control nor an id, the row keeps wxID_ANY through getRouteId and bindEvents,
    // so it matches the event type whatever id the event carries.
    return SRoute{type, wxID_ANY, 0, nullptr, operation, call};
}

}  // namespace

// Rows shared by the main windows. The operation text is more than a label: runRoute hands it to
// the test observer, compares it with the name of the command that is to fail, and logs it when a
// handler throws, so changing a text changes all three.
std::vector<SRoute> CSlideshowMovieEditorFrame::getRoutes() const {
    using W = CSlideshowMovieEditorFrame;
    // One row may serve a whole range: the update row from 6207 to 6212 covers the six step and
    // cut buttons, each of which has its own button row above. Buttons and their update rows do
    // not collide, since rows are told apart by event type as well as by id.
    return {
        onControl(wxEVT_BUTTON, "MovieAddButton", "onAddButton", &invoke<&W::onAddButton>),
        onControl(wxEVT_BUTTON, "EmptyItemButton", "onAddBlankItem",
                  &invoke<&W::onAddBlankItem>),
        onControl(wxEVT_BUTTON, "MovieDeleteButton", "onDeleteSelection",
                  &invoke<&W::onDeleteSelection>),
        onId(wxEVT_BUTTON, 6207, "onStepBack1", &invoke<&W::onStepBack1>),
        onId(wxEVT_BUTTON, 6208, "onStepForward1", &invoke<&W::onStepForward1>),
        onId(wxEVT_BUTTON, 6209, "onStepBack15", &invoke<&W::onStepBack15>),
        onId(wxEVT_BUTTON, 6210, "onStepForward15", &invoke<&W::onStepForward15>),
        onId(wxEVT_BUTTON, 6211, "onSearchPreviousCut", &invoke<&W::onSearchPreviousCut>),
        onId(wxEVT_BUTTON, 6212, "onSearchNextCut", &invoke<&W::onSearchNextCut>),
        onId(wxEVT_BUTTON, 6213, "onRotateLeft", &invoke<&W::onRotateLeft>),
        onId(wxEVT_BUTTON, 6214, "onRotateRight", &invoke<&W::onRotateRight>),
        onId(wxEVT_BUTTON, 6223, "onSaveUserTheme", &invoke<&W::onSaveUserTheme>),
        onId(wxEVT_BUTTON, 6224, "onDeleteUserTheme", &invoke<&W::onDeleteUserTheme>, 6233),
        onId(wxEVT_CHOICE, 6222, "onLibraryCategoryChanged", &invoke<&W::onLibraryCategoryChanged>),
        onId(wxEVT_NOTEBOOK_PAGE_CHANGED, kNotebookId, "onNotebookPageChanged",
             &invoke<&W::onNotebookPageChanged>),
        onId(wxEVT_BUTTON, kDeleteRecordingButtonId, "onDeleteRecording",
             &invoke<&W::onDeleteRecording>),
        onControl(wxEVT_BUTTON, "CreditsButton", "onCredits", &invoke<&W::onCredits>),
        onControl(wxEVT_BUTTON, "EffectButton", "onTextEffect", &invoke<&W::onTextEffect>),
        onControl(wxEVT_BUTTON, "RecordButton", "onRecord", &invoke<&W::onRecord>),
        onId(wxEVT_HYPERLINK, kCmdMoreThemesLink, "onMoreThemesLink",
             &invoke<&W::onMoreThemesLink>),
        onControl(wxEVT_BUTTON, "MovieEditorLibFooterPanel_OkButton", "onFooterOk",
                  &invoke<&W::onFooterOk>),
        // The footer's Cancel does nothing.
        onControl(wxEVT_BUTTON, "MovieEditorLibFooterPanel_CancelButton", "nothing"),
        onControl(wxEVT_UPDATE_UI, "MovieEditorLibFooterPanel_OkButton", "onUpdateHasContent",
                  &invoke<&W::onUpdateHasContent>),
        onId(wxEVT_BUTTON, 6205, "onNewImage", &invoke<&W::onNewImage>),
        onId(wxEVT_BUTTON, 6204, "onNewText", &invoke<&W::onNewText>),
        onId(wxEVT_BUTTON, 6206, "onNewShape", &invoke<&W::onNewShape>),
        onId(wxEVT_MENU, kCmdFirstInternetItem, "onInternetMenuItem",
             &invoke<&W::onInternetMenuItem>, kCmdLastInternetItem),
        onId(wxEVT_MENU, kCmdSendProblemReport, "onSendProblemReport",
             &invoke<&W::onSendProblemReport>),
        onId(wxEVT_MENU, kCmdAbout, "onAbout", &invoke<&W::onAbout>),
        onId(wxEVT_MENU, kCmdSelectLanguage, "onSelectLanguage", &invoke<&W::onSelectLanguage>),
        onId(wxEVT_MENU, kCmdHelpContents, "onHelpContents", &invoke<&W::onHelpContents>),
        onId(wxEVT_MENU, kCmdNewProject, "onNewProject (base)", &invoke<&W::onNewProjectBase>),
        onId(wxEVT_MENU, kCmdProduceToFile, "onProduceToFile", &invoke<&W::onProduceToFile>),
        onId(wxEVT_MENU, kCmdCreateForVideoPortal, "onCreateForVideoPortal",
             &invoke<&W::onCreateForVideoPortal>),
        onId(wxEVT_MENU, kCmdBurnDisc, "onBurnDisc", &invoke<&W::onBurnDisc>),
        onControl(wxEVT_BUTTON, "MovieEditorFooterPanel_EncodeButton", "onProduceMenu",
                  &invoke<&W::onProduceMenu>),
        onId(wxEVT_MENU, kCmdProduce, "onProduceMenu", &invoke<&W::onProduceMenu>),
        onId(wxEVT_MENU, kCmdLoadProject, "onLoadProject", &invoke<&W::onLoadProject>),
        onId(wxEVT_MENU, kCmdSaveProject, "onSaveProject", &invoke<&W::onSaveProject>),
        onId(wxEVT_MENU, kCmdSaveProjectAs, "onSaveProjectAs", &invoke<&W::onSaveProjectAs>),
        onId(wxEVT_MENU, kCmdQuit, "onQuit", &invoke<&W::onQuit>),
        onId(wxEVT_MENU, kCmdChangeDisplayDuration, "onChangeDisplayDuration",
             &invoke<&W::onChangeDisplayDuration>),
        onWindow(wxEVT_MOUSEWHEEL, "onMouseWheel", &invoke<&W::onMouseWheel>),
        onWindow(wxEVT_CHAR_HOOK, "onCharHook", &invoke<&W::onCharHook>),
        onWindow(wxEVT_KEY_DOWN, "onKeyDown", &invoke<&W::onKeyDown>),
        onControl(wxEVT_UPDATE_UI, "VideoPanel", "onUpdateVideoPanel",
                  &invoke<&W::onUpdateVideoPanel>),
        onId(wxEVT_UPDATE_UI, 6207, "onUpdateFrameSteps", &invoke<&W::onUpdateFrameSteps>, 6212),
        onId(wxEVT_UPDATE_UI, 6204, "onUpdateHasContent", &invoke<&W::onUpdateHasContent>, 6206),
        onControl(wxEVT_UPDATE_UI, "MovieEditorFooterPanel_EncodeButton", "onUpdateHasContent",
                  &invoke<&W::onUpdateHasContent>),
        onId(wxEVT_UPDATE_UI, kCmdProduce, "onUpdateHasContent", &invoke<&W::onUpdateHasContent>),
        onControl(wxEVT_UPDATE_UI, "EditMovieButton", "onUpdateEditButton",
                  &invoke<&W::onUpdateEditButton>),
        onControl(wxEVT_UPDATE_UI, "MovieDeleteButton", "onUpdateDeleteButton",
                  &invoke<&W::onUpdateDeleteButton>),
        onId(wxEVT_LIST_ITEM_ACTIVATED, kThemeListId, "onThemeActivated",
             &invoke<&W::onThemeActivated>),
        onId(wxEVT_LIST_ITEM_ACTIVATED, kMusicEffectListId, "onMusicEffectActivated",
             &invoke<&W::onMusicEffectActivated>),
        onId(wxEVT_LIST_ITEM_ACTIVATED, kRecordingListId, "onRecordingActivated",
             &invoke<&W::onRecordingActivated>),
        onId(wxEVT_LIST_ITEM_SELECTED, kRecordingListId, "onRecordingSelected",
             &invoke<&W::onRecordingSelected>),
        onId(wxEVT_LIST_ITEM_DESELECTED, kRecordingListId, "onRecordingDeselected",
             &invoke<&W::onRecordingDeselected>),
        onId(wxEVT_TIMER, kAutosaveTimerId, "onAutosaveTimer", &invoke<&W::onAutosaveTimer>),
        onId(wxEVT_TIMER, kPreviewTimerId, "onPreviewTimer", &invoke<&W::onPreviewTimer>),
        onWindow(wxEVT_CLOSE_WINDOW, "onClose", &invoke<&W::onClose>),
        onWindow(wxEVT_DROP_FILES, "onDropFiles", &invoke<&W::onDropFiles>),
    };
}

// Puts this class's rows ahead of the base's, which is how it replaces a base operation:
// kCmdNewProject is a menu row in both tables, and only onNewProject gets bound, not the base's
// row.
std::vector<SRoute> CSlideshowEditorFrame::getRoutes() const {
    using W = CSlideshowEditorFrame;
    // 6221 is listed twice on purpose, once as a menu command and once as a button; the event
    // types differ, so both rows are bound to onKenBurns.
    std::vector<SRoute> routes = {
        onControl(wxEVT_BUTTON, "MovieMusicButton", "onMusic", &invoke<&W::onMusic>),
        onControl(wxEVT_BUTTON, "ChangePictureDurationButton", "onChangePictureDuration",
                  &invoke<&W::onChangePictureDuration>),
        onControl(wxEVT_BUTTON, "PropertiesButton", "onSlideshowProperties",
                  &invoke<&W::onSlideshowProperties>),
        onControl(wxEVT_BUTTON, "EditMovieButton", "onEditButton", &invoke<&W::onEditButton>),
        onId(wxEVT_MENU, 6221, "onKenBurns", &invoke<&W::onKenBurns>),
        onId(wxEVT_BUTTON, 6221, "onKenBurns", &invoke<&W::onKenBurns>),
        onControl(wxEVT_BUTTON, "MovieEditorLibFooterPanel_HelpButton", "onHelp",
                  &invoke<&W::onHelp>),
        onControl(wxEVT_BUTTON, "MovieEditorFooterPanel_HelpButton", "onHelp",
                  &invoke<&W::onHelp>),
        onId(wxEVT_MENU, kCmdNewProject, "onNewProject", &invoke<&W::onNewProject>),
        onId(wxEVT_UPDATE_UI, 6213, "onUpdateRotation", &invoke<&W::onUpdateRotation>, 6214),
        onId(wxEVT_BUTTON, 6220, "onTransitionButton", &invoke<&W::onTransitionButton>),
        onId(wxEVT_MENU, kCmdFirstTransitionItem, "onTransitionMenuItem",
             &invoke<&W::onTransitionMenuItem>, kCmdLastTransitionItem),
        onId(wxEVT_MENU, kCmdExtendedTransition, "onExtendedTransition",
             &invoke<&W::onExtendedTransition>),
        onId(wxEVT_MENU, kCmdCommonSettings, "onCommonSettings",
             &invoke<&W::onCommonSettings>),
    };
    // The qualified name calls the base's own table rather than this method again.
    std::vector<SRoute> base = CSlideshowMovieEditorFrame::getRoutes();
    // The base's rows have to be appended, not put in front: bindEvents keeps the first row it
    // meets for an event type and id.
    routes.insert(routes.end(), base.begin(), base.end());
    return routes;
}

// Gives the numeric id a row starts at. XRCID returns the same number for the same name throughout
// the run, and assigns one to a name it has not met, so a row for a control the layout lacks is
// bound but gets no events from it.
int CSlideshowMovieEditorFrame::getRouteId(const SRoute& route) const {
    return route.control ? XRCID(route.control) : route.firstId;
}

// Connects the routing table to this window, with each bound row running through runRoute. It is
// meant to run once per window: the set of bound rows is local, so a second call would bind all of
// them again.
void CSlideshowMovieEditorFrame::bindEvents() {
    // Delete reaches the window, which sends it where the mouse is.
    if (m_timeline)
        m_timeline->setDeleteKeyRoutedByParent(true);
    // Tests end the program through a failing command, as an error no command
    // catches would.
    wxGetEnv("LUMI_TEST_THROW_IN_COMMAND", &m_failingOperationForTesting);
    // Rows are searched in order: the first row for an event and id wins, so the slideshow
    // class's rows (first in the list) hide the base's (New, 6245).
    std::set<std::pair<wxEventType, int>> bound;
    for (const SRoute& route : getRoutes()) {
        const int first = getRouteId(route);
        // Skipping the later duplicate is necessary, because wxWidgets searches dynamically bound
        // handlers from the newest to the oldest and would otherwise prefer the base's row. Only
        // the event type and the first id are compared: rows with overlapping ranges that start at
        // different ids are both bound.
        if (!bound.insert({route.type, first}).second)
            continue;
        // For example, 6205 with last id 0 becomes 6205 to 6205, 6207 with 6212 keeps its six ids,
        // and a row on the window's own event stays wxID_ANY at both ends.
        const int last = route.lastId ? route.lastId : (first == wxID_ANY ? wxID_ANY : first);
        // The tag gives the run-time event type the plain wxEvent class, so one lambda fits every
        // row and invoke restores the real class later. The row is captured by value because the
        // vector returned by getRoutes is gone after the loop.
        Bind(wxEventTypeTag<wxEvent>(route.type),
             [this, route](wxEvent& event) { runRoute(route, event); }, first, last);
    }
}

// The single way into the table's operations, used by the bound rows and by two of the posted
// commands. It lets no exception out into the toolkit's event dispatch; a failure ends up in
// storeCommandError.
void CSlideshowMovieEditorFrame::runRoute(const SRoute& route, wxEvent& event) {
    try {
        // An observer that returns true replaces the operation; the event still counts as handled,
        // since nothing skips it.
        if (m_routeObserver && m_routeObserver(route.operation))
            return;
        // Thrown inside the try block and in place of the handler, so the test failure takes the
        // same path as a real one.
        if (!m_failingOperationForTesting.empty() &&
            m_failingOperationForTesting == route.operation)
            throw CError(kInternalError, wxString("thrown for testing in ") + route.operation);
        // A row without a handler swallows its event, as with the footer's Cancel click. Update
        // and key hook events are skipped instead, so that other handlers and the default
        // processing still get them.
        if (route.invoke)
            route.invoke(*this, event);
        else if (event.GetEventType() == wxEVT_UPDATE_UI || event.GetEventType() == wxEVT_CHAR_HOOK)
            event.Skip();
    } catch (...) {
        // Must be called from within the catch block, because it reads the exception currently
        // being handled.
        storeCommandError(route.operation);
    }
}

// Logs the failure of a command and, for the first one the application accepts, stores the
// exception and ends the main loop. It is valid only while an exception is being handled.
void CSlideshowMovieEditorFrame::storeCommandError(const char* operation) {
    m_application->logError(
        wxString::Format("The command %s failed: %s", operation, currentErrorText()));
    // The application's loop shows the first error once it has ended; later ones are logged.
    if (!m_commandErrorStored && wxTheApp) {
        // StoreCurrentException may decline by returning false; the flag then stays clear, the
        // program keeps running and the next failing command tries again.
        m_commandErrorStored = wxTheApp->StoreCurrentException();
        if (m_commandErrorStored)
            wxTheApp->ExitMainLoop();
    }
}

// wxWidgets calls this before it searches the window's own handlers, so whatever preRoute consumes
// never reaches the rows bound in bindEvents.
bool CSlideshowMovieEditorFrame::TryBefore(wxEvent& event) {
    if (preRoute(event))
        return true;
    return graphics::components::CModalFrame::TryBefore(event);
}

// Offers the event in a fixed order: posted commands, the add and undo routing, the credits
// wizard, then the graphic editor of the clip editor. The first taker returns true and ends the
// processing; false lets the event go on to the base class and the bound rows.
bool CSlideshowMovieEditorFrame::preRoute(wxEvent& event) {
    if (event.GetEventType() == EVT_MED_POSTED_COMMAND) {
        switch (event.GetId()) {
        case kPostedOpenPendingProject:
            // A row built on the spot gives the posted command the same observer, test failure and
            // error handling as a table row. It is passed straight to runRoute, so its id is not
            // used for any lookup.
            runRoute(onId(EVT_MED_POSTED_COMMAND, kPostedOpenPendingProject, "loadProject",
                          &invoke<&CSlideshowMovieEditorFrame::onOpenPendingProject>),
                     event);
            return true;
        case kPostedResolverIdle:
            // Runs through a temporary row like the command above, so an error while reporting is
            // stored rather than thrown into the dispatch.
            runRoute(onId(EVT_MED_POSTED_COMMAND, kPostedResolverIdle, "reportFailedFiles",
                          &invoke<&CSlideshowMovieEditorFrame::reportFailedFiles>),
                     event);
            return true;
        case kPostedDurationsApplied:
            // Shows the clip editor's current time again. This case breaks instead of returning,
            // so the event is still offered to the forwarders below; the missing adapter case does
            // the same.
            if (m_clipEditor && m_timeline)
                showTime(m_clipEditor->getCurrentTime(), false);
            break;
        case kPostedNoGraphicsAdapter:
            leaveForMissingAdapter();
            break;
        default:
            break;
        }
    }
    if (routeAddUndo(event))
        return true;
    // While the wizard exists it is asked ahead of the graphic editor and of this window's own
    // rows, so a command id they share goes to the wizard if it takes it.
    if (m_creditsWizard && m_eventForwarder.forward(event, m_creditsWizard->GetEventHandler(), false))
        return true;
    // The panel can exist without an editor window, hence the second check before its event
    // handler is used.
    if (m_clipEditor && m_clipEditor->getEditorWindow() &&
        m_eventForwarder.forward(event, m_clipEditor->getEditorWindow()->GetEventHandler(), false))
        return true;
    return false;
}

// Shows one message for the files the resolver hands over. With no timeline, no resolver or an
// empty list it does nothing, so the command may be posted even when nothing failed.
void CSlideshowMovieEditorFrame::reportFailedFiles(wxCommandEvent&) {
    if (!m_timeline || !m_timeline->getItemResolver())
        return;
    // The list is taken into a local before the message box opens, because the box dispatches
    // events while it is shown.
    const wxArrayString files = m_timeline->getItemResolver()->takeFailedFiles();
    if (files.empty())
        return;
    wxMessageBox(formatFailedFilesMessage(files), failedFilesCaption(), wxOK | wxICON_INFORMATION,
                 this);
}

// Hides the window, hands over the error text and asks the main loop to end. ExitMainLoop returns
// to the caller, so the event being handled still runs to its end, and the window is not destroyed
// here.
void CSlideshowMovieEditorFrame::leaveForMissingAdapter() {
    Show(false);
    // The hook is optional; without one the program ends with no text passed on.
    if (getAppHooks().setApplicationErrorText)
        getAppHooks().setApplicationErrorText(formatNoGraphicsAdapterMessage());
    if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

// The observer sees the operation name before each routed command, and its return value decides
// whether the command runs. An empty observer turns the check off.
void CSlideshowMovieEditorFrame::setRouteObserverForTesting(TRouteObserver observer) {
    m_routeObserver = std::move(observer);
}

}  // namespace med
