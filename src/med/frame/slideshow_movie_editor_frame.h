// med/frame/slideshow_movie_editor_frame.h: the editor's main window base:
// what does not depend on what is edited (layout, side notebook, preview,
// timers, zoom, geometry). The slideshow class (slideshow_editor_frame.h)
// adds the settings, the timeline and the clip editor. Construction, layout
// and destruction live in slideshow_movie_editor_frame.cpp and its _notebook
// and _preview files; the timeline operations in the _timeline file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/geometry.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "graphics/components/editor_event_forwarder.h"
#include "graphics/components/modal_frame.h"
#include "med/clip_editor/i_video_cut_detector_finish_listener.h"
#include "med/clip_editor/i_video_editor_panel_editor_listener_bridge.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/main_window/editor_operation_mirror.h"
#include "med/row_list_box/i_dynamic_row_item_change_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_drag_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_resize_listener.h"
#include "med/row_list_box/i_dynamic_row_list_box_select_time_listener.h"
#include "med/timeline/i_track_list_box_empty_click_listener.h"
#include "med/timeline/i_tracklist_box_menu_listener.h"
#include "med/timeline/i_tracklist_writer.h"
#include "moviedisc/preview/i_wx_movie_player_listener.h"
#include "peru/i_array.h"
#include "peru/i_signal.h"
#include "peru/p.h"
#include "med_frame_export.h"

class wxBookCtrlEvent;
class wxChoice;
class wxCloseEvent;
class wxCommandEvent;
class wxDropFilesEvent;
class wxIdleEvent;
class wxKeyEvent;
class wxListEvent;
class wxMenu;
class wxMouseEvent;
class wxStatusBar;
class wxTimerEvent;
class wxUpdateUIEvent;
class wxListView;
class wxMenuItem;
class wxNotebook;
class wxStaticText;
class wxTimer;
class wxToolBar;

namespace common::components::wx {
class CTitleWindow;
}

struct quorvane_decoder_progress;

namespace graphics {
class CGraphicContainer;
class TEffectGraphicsContext;
}  // namespace graphics

namespace med {

class CCreditsWizard;
class CCreditsWizardResult;
class CEncodeWizard;
class CMovieEditorApp;
class CMovieEditorButton;
class CMusicEffectList;
class CMusicManager;
class CNewProjectWizard;
class CRecordingList;
class CSkinManagerBitmap;
class CSlideDuration;
class CSlideshowMovieEditorPreviewPanel;
class CSlideshowTrackListBox;
class CSlideshowVideoEditorPanelEditor;
class CTextEffect;
class CThemeList;
class CTrackListBoxBlankItem;
class CTrackListBoxCreditsItem;
class CTrackListBoxSubtitleItem;
class CTrackListBoxVideoItemResolver;
class CTrackListBoxVideoTransitionItem;
struct SProduceServices;

namespace theme {
class CTheme;
}

/// The main window's base. Made with `new` by the slideshow class's
/// constructor (never alone) without a parent; a top-level window the toolkit
/// destroys after it closed. Its listener interfaces are borrowed by the
/// timeline, the clip editor and the preview, which it outlives: the
/// reference count of its `IBase` part does nothing. Main thread only.
/// Construction raises `CError` kMissingPlugin when the plug-in catalogue
/// does not load and `CError` kMissingResource when a layout or a named
/// control of med.xrc is missing; no window is left on screen then.
class MED_FRAME_EXPORT CSlideshowMovieEditorFrame
    : public graphics::components::CModalFrame,
      public virtual IDynamicRowListBoxSelectTimeListener,
      public IVideoEditorPanelEditorListenerBridge,
      public moviedisc::wx::preview::IWXMoviePlayerListener,
      public virtual IDynamicRowListBoxDragListener,
      public IVideoCutDetectorFinishListener,
      public ITracklistBoxMenuListener,
      public virtual IDynamicRowItemChangeListener,
      public virtual IDynamicRowListBoxResizeListener,
      public ITrackListBoxEmptyClickListener,
      public ICreditsWizardImagePreviewListener {
public:
    static constexpr const char* kTitle = "Tolmerra Lumivista 3";

    enum : int {
        kPreviewTimerId = 6200,
        kAutosaveTimerId = 6201,
        kNotebookId = 6215,
        kThemeListId = 6216,
        kMusicEffectListId = 6217,
        kRecordingListId = 6218,
        kDeleteRecordingButtonId = 6219,
        kCategoryChoiceId = 6222,
        /// Plus the theme page's index.
        kDeleteThemeButtonId = 6224,
        kZoomInCommand = 6555,
        kZoomOutCommand = 6556,
        /// The first run of the preview timer, in milliseconds.
        kPreviewTimerFirstDelay = 10000,
        kInitialZoomIndex = 4,
        kZoomLevelCount = 15,
        /// Minimum height of "BottomAreaPanel" after every resize.
        kBottomAreaMinimumHeight = 300,
        kThemePanelMinimumWidth = 415,
    };

    ~CSlideshowMovieEditorFrame() override;

    // The reference count of a window the toolkit owns.
    void addRef() override {}
    void release() override {}
    bool queryCast(const std::type_info& type, peru::IBase*& delegate,
                   peru::SCastCandidate*& candidates) override;
    peru::String getDescription() const override;

    // Virtual operations of the window, in their order.

    /// Builds the menu bar, then shrinks the window by one pixel each way.
    virtual void rebuildMenuBar();
    virtual wxString getProjectFileTypeName() = 0;
    virtual wxString getProjectFileExtension() = 0;
    /// Label key to localised label.
    virtual std::map<wxString, wxString> getProduceMenuLabels() = 0;
    /// Positions the clip editor and the timeline at `time`.
    virtual void showTime(double time, bool flag);
    virtual void getAddableMediaKinds(bool& videos, bool& pictures) = 0;
    /// `keyCode`: a wx key code.
    virtual void onRotateKey(int keyCode) = 0;
    /// Nothing here.
    virtual void showSaveThemeButton() {}
    virtual peru::P<ITracklistWriter> createMovieDescriptionWriter(bool preview) = 0;
    /// A new wizard that the caller runs and destroys; `startMode` as
    /// `CEncodeWizard`'s kind.
    virtual CEncodeWizard* createEncodeWizard(int startMode) = 0;
    virtual double getCurrentPictureDuration() = 0;
    virtual double getCurrentTransitionDuration() = 0;
    virtual bool isGlobalFadeInOut() = 0;
    virtual void showEmptyTimelineHint() = 0;
    /// False when the user cancelled the title question.
    virtual bool confirmTitle() = 0;
    virtual wxString getNewProjectMessage() = 0;
    virtual void onFilesAdded() = 0;
    virtual void updateTitle() = 0;
    virtual void getThemeNoItemsMessage(wxString& title, wxString& message) = 0;
    virtual void getMusicEffectNoItemsMessage(wxString& title, wxString& message) = 0;
    virtual void getRecordingNoItemsMessage(wxString& title, wxString& message) = 0;

    // Shared timeline operations.

    /// Zoom buttons of the timeline (6555 in, 6556 out), one level a step.
    void onZoom(wxCommandEvent& event);
    /// Puts the clip editor back on a time inside the show after the
    /// timeline changed; `trim` also cuts the subtitle and music rows at the
    /// show's end.
    void syncClipEditorPosition(bool trim);
    /// The transition dialog for one item; the item counts as chosen by hand
    /// afterwards whenever it has a transition.
    void chooseSingleTransition(CTrackListBoxVideoTransitionItem* item);
    /// Fills the part of `outer` outside `inner` with the context's brush.
    static void paintOutsideBands(graphics::TEffectGraphicsContext& context,
                                  const wxRect2DDouble& outer, const wxRect2DDouble& inner);

    /// Rotates the picture shown in the clip editor by `angle` radians.
    virtual void rotatePicture(double angle);
    /// Sets `modified` and `autosavePending` and updates the title.
    void markModified();
    void updateStatusBar();
    void updateStatusTimes();

    /// Opens the project of the command line once the loop runs (`first`:
    /// the editor's start); false ends the editor without its loop.
    bool startProject(bool first, bool second, const wxString& projectPath);

    // Listener operations.

    void onSelectTime(CDynamicRowListBox* listBox, double seconds, int button) override;
    void paintEditorOverlay(graphics::components::CView& view,
                            graphics::SPaintContext& context) override;
    void onEditorElementAdded(graphics::CGraphicElement* element) override;
    bool allowEditorOperation(graphics::components::COperation* operation, bool undo,
                              bool redo) override;
    void onEditorOperation(graphics::components::COperation* operation, bool undo,
                           bool redo) override;
    void editEditorElement(peru::P<graphics::components::COperation>& operation,
                           graphics::CGraphicElement* element, bool& handled) override;
    void extendEditorMenu(wxMenu* menu) override;
    void extendEditorElementMenu(wxMenu* menu) override;
    void onEditorDocumentChanged() override;
    void onEditorFolderChosen(int32_t kind, const wxFileName& folder) override;
    void onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel* panel, double currentTime,
                          double duration) override;
    void onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel* panel) override;
    void onDragStart(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) override;
    void onDragMove(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) override;
    void onDrop(CDynamicRowListBox* listBox, int rowIndex, int itemIndex, int x) override;
    void onCutFound(double time) override;
    void onAddAt(double seconds) override;
    void onAddBlankItemAt(double seconds) override;
    void onEditItem() override;
    /// A subtitle item selects its elements in the clip editor.
    void onItemSelected(CDynamicRowListBox* listBox, CDynamicRowListBoxRowItem* item) override;
    void onItemRemoved(CDynamicRowListBox* listBox, CDynamicRowListBoxRowItem* item) override;
    void onResizeStart(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) override;
    void onResizeEnd(CDynamicRowListBox* listBox, int rowIndex, int itemIndex, int x) override;
    void onEmptyClick(CTrackListBox* box) override;
    double getMovieDuration() override;

    // What tests and the application shell read.

    CSlideshowTrackListBox* getTimeline() const { return m_timeline; }
    CSlideshowVideoEditorPanelEditor* getClipEditor() const { return m_clipEditor; }
    CSlideshowMovieEditorPreviewPanel* getPreviewPanel() const { return m_previewPanel; }
    wxNotebook* getNotebook() const { return m_notebook; }
    wxToolBar* getToolBar() const { return m_toolBar; }
    const std::vector<double>& getZoomLevels() const { return m_zoomLevels; }
    int getZoomIndex() const { return m_zoomIndex; }
    const std::vector<CMovieEditorButton*>& getDeleteThemeButtons() const {
        return m_deleteThemeButtons;
    }
    bool isModified() const { return m_modified; }
    CSlideDuration* getSlideshowSettings() const { return m_slideshowSettings.get(); }

protected:
    /// Builds the layout of med.xrc, the preview and the side notebook.
    explicit CSlideshowMovieEditorFrame(wxWindow* parent);

    /// The routing of the window's controls, menus, timers and events.
    void bindEvents();
    /// The control `name` of the window; raises `CError` kMissingResource
    /// naming it when med.xrc lacks it.
    wxWindow* requireWindow(const char* name) const;

    CSlideshowVideoEditorPanelEditor* m_clipEditor = nullptr;
    CSlideshowTrackListBox* m_timeline = nullptr;
    wxMenuItem* m_produceMenuItem = nullptr;
    int m_themeMainCategory = 0;
    int m_musicEffectCategory = 0;
    wxChoice* m_categoryChoice = nullptr;
    wxStaticText* m_categoryLabel = nullptr;
    bool m_modified = false;
    bool m_autosavePending = false;
    wxFileName m_projectFile;
    bool m_askBeforeClosing = true;
    wxString m_statusMessage;
    int m_zoomIndex = kInitialZoomIndex;
    std::vector<double> m_zoomLevels;
    wxToolBar* m_toolBar = nullptr;
    CSlideshowMovieEditorPreviewPanel* m_previewPanel = nullptr;
    peru::P<CMusicManager> m_musicList;
    peru::P<CMovieEditorApp> m_application;
    // guards state shared with the file-add thread
    wxCriticalSection m_lock;
    peru::P<peru::ISignal> m_fileAddRunning;
    /// The items the last add of files made (pictures, their transitions and picture
    /// information), for Undo; empty when there is nothing to take back.
    std::vector<peru::P<CDynamicRowListBoxRowItem>> m_addedItems;
    /// What the timeline held (transitions aside) once that add was done.
    std::set<CDynamicRowListBoxRowItem*> m_contentAfterAdd;
    peru::P<CTextEffect> m_textEffect;
    std::unique_ptr<wxTimer> m_autosaveTimer;
    wxString m_pendingOpenPath;
    bool m_previewTimerFirstRun = true;
    std::unique_ptr<wxTimer> m_previewTimer;
    wxNotebook* m_notebook = nullptr;
    CMovieEditorButton* m_deleteRecordingButton = nullptr;
    std::vector<CThemeList*> m_themeLists;
    std::vector<CMusicEffectList*> m_musicEffectLists;
    std::vector<CRecordingList*> m_recordingLists;
    std::vector<CMovieEditorButton*> m_deleteThemeButtons;
    graphics::components::CEditorEventForwarder m_eventForwarder;
    // Keys handed to the timeline; its own guard, so that a key the timeline
    // passes back up to the window is not handed down again without end.
    graphics::components::CEditorEventForwarder m_timelineKeyForwarder;
    CCreditsWizard* m_creditsWizard = nullptr;
    common::components::wx::CTitleWindow* m_titleStrip = nullptr;
    peru::P<CSlideDuration> m_slideshowSettings;

private:
    void buildLayout();
    void createPreviewPanel();
    void createNotebook();
    void selectGraphicsAdapter();
    void storeWindowSettings();

    // The title strip draws these; they outlive it.
    peru::P<CSkinManagerBitmap> m_titleFixedBitmap;
    peru::P<CSkinManagerBitmap> m_titleBitmap;

    // Commands, menus and routing (slideshow_movie_editor_frame_menus.cpp, _routing.cpp,
    // _commands.cpp and _update_ui.cpp).
public:
    /// One row of the routing table: an event of a control, menu item, timer or the window
    /// itself, and the operation it runs.
    struct SRoute {
        using TInvoke = void (*)(CSlideshowMovieEditorFrame& window, wxEvent& event);
        wxEventType type;
        /// wxID_ANY for the window's own events.
        int firstId;
        /// The end of an id range; 0 for one id.
        int lastId;
        /// The layout's control name instead of an id; null otherwise.
        const char* control;
        /// The operation's name, for the log and the tests.
        const char* operation;
        /// Null for an operation that does nothing in this window: nothing runs.
        TInvoke invoke;
    };
    /// Called with each routed operation's name before it runs; true keeps it from running.
    using TRouteObserver = std::function<bool(const char* operation)>;

    /// The rows in search order: a subclass puts its own first, and the first row for an
    /// event and id wins.
    virtual std::vector<SRoute> getRoutes() const;
    /// The id a row binds: its control's or its own.
    int getRouteId(const SRoute& route) const;
    void setRouteObserverForTesting(TRouteObserver observer);

    void buildMenuBar();
    wxMenuItem* getProduceMenuItem() const { return m_produceMenuItem; }
    /// Item `index` of the internet-services library (0: a separator); false when its id
    /// would reach an unrelated command.
    bool appendInternetMenuItem(wxMenu* menu, int index, const wxString& text,
                                const wxString& iconFile);
    wxString getProjectFileFilter();
    wxArrayString getProjectFileWildcards();
    bool hasAnySuffix(const wxArrayString& suffixes, const wxString& fileName);

    /// "All changes are lost..."; false for No.
    bool confirmClose();
    /// Keeps the timeline's subtitle items in step with an element operation of the clip
    /// editor; `theme` (may be null) is locked meanwhile. Always true.
    bool mirrorEditorOperation(graphics::components::COperation* operation, bool undo,
                               bool redo, theme::CTheme* theme);
    bool isAskBeforeClosing() const { return m_askBeforeClosing; }
    bool isPositionReportSkip() const { return m_positionReportSkip; }
    const wxString& getStatusMessage() const { return m_statusMessage; }
    void setStatusMessage(const wxString& text) { m_statusMessage = text; }

    // Handlers of the routing table.
    void onQuit(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onFooterOk(wxCommandEvent& event);
    void onNotebookPageChanged(wxBookCtrlEvent& event);
    void onMoreThemesLink(wxCommandEvent& event);
    void onRecordingSelected(wxListEvent& event);
    void onRecordingDeselected(wxListEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onMouseWheel(wxMouseEvent& event);
    void onPreviewTimer(wxTimerEvent& event);
    void onUpdateFrameSteps(wxUpdateUIEvent& event);
    void onUpdateHasContent(wxUpdateUIEvent& event);
    void onUpdateVideoPanel(wxUpdateUIEvent& event);
    void onUpdateEditButton(wxUpdateUIEvent& event);
    void onUpdateDeleteButton(wxUpdateUIEvent& event);

protected:
    /// The posted commands and the forwarding to the credits wizard and the clip editor,
    /// before the routing table.
    bool TryBefore(wxEvent& event) override;
    wxStatusBar* findStatusBar() const;

private:
    bool preRoute(wxEvent& event);
    /// Runs the row's operation; an exception is logged and stored for the application's
    /// loop, which shows it once it ended.
    void runRoute(const SRoute& route, wxEvent& event);
    void storeCommandError(const char* operation);
    /// 6552: the pictures the thumbnail resolver could not read.
    void reportFailedFiles(wxCommandEvent& event);
    /// 6236: hides the window and ends the loop with the adapter message.
    void leaveForMissingAdapter();
    void hideAndLeaveMainLoop();
    /// The "Finishing task" wait of a close after the footer's OK; false when aborted.
    bool finishThumbnailWork(CTrackListBoxVideoItemResolver& resolver);
    void forwardToTimeline(wxKeyEvent& event);
    void stopPreviewIfPlaying();

    std::unique_ptr<CEditorOperationMirror> m_operationMirror;
    /// Set when the player stops; the next position report is ignored.
    bool m_positionReportSkip = false;
    bool m_commandErrorStored = false;
    TRouteObserver m_routeObserver;
    /// The operation that fails on purpose ("LUMI_TEST_THROW_IN_COMMAND"); empty in use.
    wxString m_failingOperationForTesting;
    // End of commands, menus and routing.

    // Editor themes (slideshow_movie_editor_frame_themes.cpp).
public:
    /// Item activated in a theme list: the theme onto the slide in the clip editor, one undo
    /// step. A theme that does not load leaves the slide as it was, with an error box.
    void onThemeActivated(wxListEvent& event);
    /// Button 6223: the slide as a new user theme.
    void onSaveUserTheme(wxCommandEvent& event);
    /// Buttons 6224 to 6233: the selected user theme of list (id - 6224), after asking.
    void onDeleteUserTheme(wxCommandEvent& event);
    /// Choice 6222: the music-effect category on that page, else the themes' main category.
    void onLibraryCategoryChanged(wxCommandEvent& event);
    /// Every theme list i filled with (`category`, i).
    void fillThemeLists(int category);
    const std::vector<CThemeList*>& getThemeLists() const { return m_themeLists; }
    /// "<name>.medtheme" in `folder`, the name cleaned of characters no file name may hold;
    /// "<name> (n).medtheme" with the first n from 1 whose file does not exist yet.
    static wxFileName userThemeFile(const wxFileName& folder, const wxString& name);

private:
    void applyTheme(CThemeList& list, long row);
    void saveUserTheme(graphics::CGraphicContainer& slide, const wxString& name);
    void deleteUserTheme(const wxFileName& file);
    /// The error box of a theme command that failed; `what` says which.
    void showThemeError(const wxString& what);
    // End of editor themes.
    // Service commands and the new-project wizard (slideshow_movie_editor_frame_services.cpp,
    // _new_project.cpp and _autosave_timer.cpp).
public:
    void onHelpContents(wxCommandEvent& event);
    void onSelectLanguage(wxCommandEvent& event);
    void onAbout(wxCommandEvent& event);
    void onSendProblemReport(wxCommandEvent& event);
    /// Ids 6338 to 6438: the library's item of the event id - 6338.
    void onInternetMenuItem(wxCommandEvent& event);
    void onDeleteRecording(wxCommandEvent& event);
    /// Hides the window and ends the main loop; GUI thread only.
    void closeApplication();
    /// Stopped when autosave is off, else (re)started repeating every interval x 60000 ms.
    void restartAutosaveTimer();

    /// A new wizard over the project file types, pages built; the caller runs and destroys it.
    virtual CNewProjectWizard* createNewProjectWizard(const wxArrayString& extensions,
                                                      const wxString& text) = 0;
    /// Runs the new-project wizard once: 0 cancelled, 1 new project (`aspect` 1 for 16:9, 2 for
    /// 4:3), 2 open `projectPath`.
    int runNewProjectWizard(bool disableCancel, bool goToAspectPage, int& aspect,
                            wxString& projectPath);
    /// Answers in place of the wizard (same arguments and result).
    using TNewProjectWizardRunner = std::function<int(bool disableCancel, bool goToAspectPage,
                                                      int& aspect, wxString& projectPath)>;
    void setNewProjectWizardRunnerForTesting(TNewProjectWizardRunner runner) {
        m_newProjectWizardRunner = std::move(runner);
    }

private:
    TNewProjectWizardRunner m_newProjectWizardRunner;
    // End of service commands and the new-project wizard.

    // Adding media (slideshow_movie_editor_frame_adding.cpp, file_add_thread.h).
public:
    class CFileAddThread;

    /// The add-files dialog; the chosen files go to `addFiles` at `position` (seconds; -1
    /// appends after the slides).
    virtual void addFilesWithDialog(double position);
    /// Orders and adds `files` (URIs) behind the status frame, the worker probing them;
    /// the files not added are listed in one message. Nothing while an add runs.
    void addFiles(peru::P<peru::IArray> files, const wxArrayString& pictureExtensions,
                  const wxArrayString& videoExtensions, double pictureDuration,
                  double position);
    /// Puts a local copy in place of every entry that is not a "file" URI; stops at the
    /// first that cannot be copied (the rest stay as they were).
    void copyRemoteFilesLocally(peru::IArray* files);
    /// Creates the item of one probed file at `position`; true when one was added. GUI
    /// thread, inside the timeline's update. `progress` may be null.
    virtual bool addOneFile(const wxString& path, const wxArrayString& pictureExtensions,
                            const wxArrayString& videoExtensions, double pictureDuration,
                            double position, quorvane_decoder_progress* progress);
    /// A blank slide through the blank-item dialog, at the end; true when added.
    virtual bool addBlankSlide();
    /// The same just after `position` (seconds).
    virtual void addBlankSlideAt(double position);
    /// The suffixes of the kinds the window accepts (lower case, with their dot).
    void getMediaExtensions(wxArrayString& pictureExtensions, wxArrayString& videoExtensions);
    /// The add-files dialog's wildcard for those suffixes.
    static wxString formatMediaWildcard(const wxArrayString& pictureExtensions,
                                        const wxArrayString& videoExtensions);
    /// Whether a file add runs (other adds, loads and saves must wait for it).
    bool isAddingFiles() const;

    /// Edit > Undo of the last add of files (slideshow_movie_editor_frame_add_undo.cpp):
    /// offered while the slide editor has no step of its own to undo and the timeline
    /// holds what the add left; it takes the items that add made off the timeline. True when
    /// `event` (Undo's menu command or its update) was answered here.
    bool routeAddUndo(wxEvent& event);
    /// Whether Undo takes back the last add now.
    bool canUndoAdd() const;
    void undoAdd();

    void onAddButton(wxCommandEvent& event);
    void onAddBlankItem(wxCommandEvent& event);
    void onDropFiles(wxDropFilesEvent& event);

private:
    /// The blank-item dialog, then a blank slide of the current picture duration at
    /// `position` (-1: at the end); true when added.
    bool insertBlankSlide(double position);
    // End of adding media.

    // Editing commands and Edit (slideshow_movie_editor_frame_editing.cpp, _edit_item.cpp).
public:
    void onDeleteSelection(wxCommandEvent& event);
    void onRotateLeft(wxCommandEvent& event);
    void onRotateRight(wxCommandEvent& event);
    void onStepBack1(wxCommandEvent& event);
    void onStepForward1(wxCommandEvent& event);
    void onStepBack15(wxCommandEvent& event);
    void onStepForward15(wxCommandEvent& event);
    void onSearchPreviousCut(wxCommandEvent& event);
    void onSearchNextCut(wxCommandEvent& event);
    void onNewText(wxCommandEvent& event);
    void onNewImage(wxCommandEvent& event);
    void onNewShape(wxCommandEvent& event);
    void onCredits(wxCommandEvent& event);
    void onTextEffect(wxCommandEvent& event);
    void onRecord(wxCommandEvent& event);
    void onMusicEffectActivated(wxListEvent& event);
    void onRecordingActivated(wxListEvent& event);
    void onChangeDisplayDuration(wxCommandEvent& event);

    /// The credits wizard for new credits; true when credits were added.
    virtual bool addCreditsWithWizard();
    /// Puts the wizard's new credits on the timeline in place of those at their position:
    /// transparent credits are fitted over the slides (`start` and `end`, may be null: the
    /// credits that were there). False, with a message and nothing changed, when they do
    /// not fit at all.
    bool placeCredits(const peru::P<CCreditsWizardResult>& result,
                      const peru::P<CCreditsWizardResult>& start,
                      const peru::P<CCreditsWizardResult>& end);
    /// Edited credits replace the first credits at their (possibly new) position.
    void placeEditedCredits(const peru::P<CCreditsWizardResult>& edited);
    /// Moves the clip editor by `frames` frames of the clip at its time, never before 0.
    void stepFrames(int frames);

protected:
    void stopPreview();
    /// The application's custom colours to the graphic editor's colour data, and back.
    void handOutCustomColours();
    void takeBackCustomColours();
    /// Adds a recording at `from`, moved back to end with the show when it is longer.
    void placeRecording(const wxFileName& file, double from, double length);

private:
    void searchCut(bool forward);
    static bool hasAudioInputDevice();
    /// False, with the no-items message, while the timeline has no content.
    bool confirmHasContent(bool musicEffect);
    void editSubtitleTiming(CTrackListBoxSubtitleItem& subtitle);
    void editBlankSlide(CTrackListBoxBlankItem& blank);
    void editCredits(CTrackListBoxCreditsItem& credits);
    // End of editing commands and Edit.

    // Produce, burn and upload (slideshow_movie_editor_frame_produce.cpp).
public:
    void onProduceMenu(wxCommandEvent& event);
    void onProduceToFile(wxCommandEvent& event);
    void onCreateForVideoPortal(wxCommandEvent& event);
    void onBurnDisc(wxCommandEvent& event);
    /// The target menu of the Produce button: file, disc, video portal. The caller owns it.
    wxMenu* createProduceMenu();
    /// The production for `target` (1 file, 2 video portal, 3 disc); errors pass on.
    void produce(int target);
    /// The show's two movie description texts, for the preview (true) or production.
    void makeMovieDescription(bool isPreview, wxString& videoText, wxString& audioText);
    /// Replaces the real parts of the produce command.
    void setProduceServicesForTesting(const SProduceServices& services);

private:
    class CProduceHost;
    /// Writes `logText` and runs `produce`; any error ends in the problem-report box.
    void runProduceCommand(const char* logText, int target);
    // Shared: the type stays incomplete here.
    std::shared_ptr<SProduceServices> m_produceServices;
    // End of produce, burn and upload.

    // The project's life cycle (slideshow_movie_editor_frame_project.cpp).
public:
    void onNewProject(wxCommandEvent& event);
    void onLoadProject(wxCommandEvent& event);
    void onSaveProject(wxCommandEvent& event);
    void onSaveProjectAs(wxCommandEvent& event);
    void onAutosaveTimer(wxTimerEvent& event);
    /// 6559: the project `startProject` left for the running loop.
    void onOpenPendingProject(wxCommandEvent& event);
    void onNewProjectBase(wxCommandEvent& event);

    /// Opens `file`; false (after the message) when it was refused, and then the open
    /// project is as it was.
    bool loadProject(const wxFileName& file, bool showStatus, bool isAutosave);
    /// Writes the project to `file` (atomically); false (after the message) when it
    /// failed, and then `modified`, `projectFile` and the file are as they were.
    bool saveProject(const wxFileName& file, bool keepRecordingsFolder);
    /// Walks the show into the writers, then writes their text to `target` on the save
    /// thread; raises its `CError`.
    void saveProjectState(bool showStatus, const wxFileName& target);
    /// Before the program ends on an error no command caught: a show with unsaved
    /// changes is written as the autosave, which the next start offers. True when the
    /// show has unsaved changes, so that the autosave (this one, or the last one when
    /// writing failed) is to be kept.
    bool writeAutosaveBeforeFatalEnd();
    /// Empties the editor for a new project.
    virtual void resetForNewProject();
    bool isAutosavePending() const { return m_autosavePending; }
    const wxFileName& getProjectFile() const { return m_projectFile; }
    wxTimer* getAutosaveTimer() const { return m_autosaveTimer.get(); }

    class CLoadStateThread;
    class CSaveStateThread;

private:
    /// The opened text on the main thread; false when it was refused.
    bool loadProjectState(const std::string& bytes, bool showStatus, const wxFileName& file);
    void showLoadError(const wxString& text);

    /// Runs the autosave when it is due and the window free, else once it is free.
    void autosaveWhenWindowIsFree();
    void onIdleWhileAutosaveWaits(wxIdleEvent& event);
    /// The autosave file (and its recordings) of the show; raises the save's errors.
    void writeAutosave();

    /// Set while a load or save thread runs: commands that would start another wait.
    bool m_projectWorkerBusy = false;
    /// A due autosave waits for a dialog or a load to give the window back.
    bool m_autosaveWaitsForWindow = false;
    // End of the project's life cycle.
};

}  // namespace med
