// med/frame/slideshow_movie_editor_frame_adding.cpp: bringing media onto the timeline:
// the add-files dialog, files and folders dropped on the window, blank slides, and the
// add itself behind the status frame while the file-add thread (file_add_thread.h)
// probes the files and the GUI thread creates their items.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "med/dialogs/edit_empty_item_dialog.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/frame/file_add_thread.h"
#include "med/main_window/main_window_texts.h"
#include "med/media/local_file_copy_dialog.h"
#include "med/media/media_file_collection.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/media/select_file_order_dialog.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/string_lists.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// The kind of media a media kind number of the engine binding stands for.
enum EMediaKind : int { kVideoMedia = 1, kPictureMedia = 2 };

// The result can be null, and both callers test for that, so an entry that yields no URI is passed
// over instead of ending the loop.
peru::IURI* uriAt(peru::IArray* uris, int32_t index) {
    return peru::query<peru::IURI>(uris->get(index));
}

/// Whether some entry of `uris` names a file with one of the suffixes.
bool containsExtension(peru::IArray* uris, const wxArrayString& extensions) {
    // Stops at the first match. An empty array gives false, which the callers take to mean that no
    // picture duration has to be asked for.
    for (int32_t i = 0; i < uris->getCount(); ++i)
        if (peru::IURI* uri = uriAt(uris, i);
            uri && hasAnySuffix(extensions, wxutil::toWxString(uri->getPath())))
            return true;
    return false;
}

/// The suffixes the window accepts, by kind and all together (videos first).
struct SMediaExtensions {
    // Lower-cased by getMediaExtensions; the video suffixes are kept as the handler gave them.
    wxArrayString pictures;
    wxArrayString videos;
    wxArrayString all;
};

// Without a movie disc handler, getMediaExtensions leaves both lists empty, and then `all` is
// empty too.
SMediaExtensions mediaExtensionsOf(CSlideshowMovieEditorFrame& frame) {
    SMediaExtensions extensions;
    frame.getMediaExtensions(extensions.pictures, extensions.videos);
    extensions.all = extensions.videos;
    for (const wxString& extension : extensions.pictures)
        extensions.all.Add(extension);
    return extensions;
}

/// What `addFiles` undoes however it ends: the timeline's update, the status frame, the
/// thumbnail worker, the running mark and the autosave timer.
class CAddScope {
public:
    // m_autosaveWasRunning is set in the initializer list, before the body stops the timer. Read
    // any later it would be false, and the destructor would leave autosave off after the add.
    CAddScope(CTrackListBox& timeline, peru::ISignal& running, wxTimer* autosave)
        : m_timeline(timeline), m_running(running), m_autosave(autosave),
          m_autosaveWasRunning(autosave && autosave->IsRunning()) {
        // From here until the destructor resets it, isAddingFiles() answers true, which is what
        // turns away a second add, drop or blank slide.
        m_running.set();
        if (m_autosave)
            m_autosave->Stop();
        if (CTrackListBoxVideoItemResolver* resolver = m_timeline.getItemResolver())
            resolver->stop();
    }
    // Runs on a normal end and when an exception leaves the block, so each step checks what is
    // still open: the frame may not have been made, the update may already be ended and the
    // resolver already restarted. Destroy() is used instead of delete because wxWidgets may still
    // have events pending for a top-level window.
    ~CAddScope() {
        if (m_statusFrame)
            m_statusFrame->Destroy();
        if (m_updating)
            m_timeline.endUpdate();
        restartResolver();
        m_running.reset();
        // The interval the timer last ran with.
        if (m_autosave && m_autosaveWasRunning && !m_autosave->IsRunning())
            m_autosave->Start();
    }
    CAddScope(const CAddScope&) = delete;
    CAddScope& operator=(const CAddScope&) = delete;

    // The mark is set after the call, so if beginUpdate throws, the destructor does not end an
    // update that did not start.
    void beginUpdate() {
        m_timeline.beginUpdate();
        m_updating = true;
    }
    // The mark is cleared before the call, so the destructor cannot end the same update a second
    // time, even if this call throws.
    void endUpdate() {
        m_updating = false;
        m_timeline.endUpdate();
    }
    // Works once per scope. addFiles calls it as soon as the items are in place, and the call from
    // the destructor then does nothing; after an early exit the destructor's call is the one that
    // counts.
    void restartResolver() {
        if (m_resolverRestarted)
            return;
        m_resolverRestarted = true;
        if (CTrackListBoxVideoItemResolver* resolver = m_timeline.getItemResolver())
            resolver->restart();
    }
    // Set by addFiles once there are paths to open, and null otherwise. The add thread is given
    // the same pointer, so the frame has to outlive the thread; it does, because the thread lives
    // in an inner block of addFiles.
    CMoviediscStatusFrame* m_statusFrame = nullptr;

private:
    CTrackListBox& m_timeline;
    peru::ISignal& m_running;
    wxTimer* m_autosave;
    // Keeps a timer that was already stopped before the add from being started by it.
    const bool m_autosaveWasRunning;
    bool m_updating = false;
    bool m_resolverRestarted = false;
};

}  // namespace

// The kinds and the dialog.

void CSlideshowMovieEditorFrame::getMediaExtensions(wxArrayString& pictureExtensions,
                                                    wxArrayString& videoExtensions) {
    // Cleared before anything can return, so a caller's old entries do not survive when there is
    // no handler or a kind is not addable.
    pictureExtensions.clear();
    videoExtensions.clear();
    bool videos = false;
    bool pictures = false;
    getAddableMediaKinds(videos, pictures);
    CMovieDiscHandler* handler = m_application->getMovieDiscHandler();
    if (!handler)
        return;
    int defaults = 0;
    if (videos)
        handler->getValidExtensions(kVideoMedia, defaults, videoExtensions);
    if (pictures)
        handler->getValidExtensions(kPictureMedia, defaults, pictureExtensions);
    for (wxString& extension : pictureExtensions)
        extension.MakeLower();
}

// Builds the wxWidgets form of description and pattern pairs split by "|". With one video pattern
// V and one picture pattern P the result is "All supported files |V;P|Video files|V|Image files
// |P|All files (*.*)|*.*". The combined entry stands first, so it is the one the dialog would
// start with by default.
wxString CSlideshowMovieEditorFrame::formatMediaWildcard(const wxArrayString& pictureExtensions,
                                                         const wxArrayString& videoExtensions) {
    wxString filters;
    wxString allPatterns;
    if (!videoExtensions.empty()) {
        const wxString patterns = wxutil::joinStrings(videoExtensions);
        filters << wxString::Format("%s|%s", localizeToWx("med.filetypes.video", "Video files"),
                                    patterns);
        allPatterns << patterns;
    }
    if (!pictureExtensions.empty()) {
        // The separators are needed only when a video entry came before: "|" between filter
        // entries, ";" between patterns of the combined entry.
        if (!videoExtensions.empty()) {
            filters << "|";
            allPatterns << ";";
        }
        const wxString patterns = wxutil::joinStrings(pictureExtensions);
        filters << wxString::Format("%s |%s", localizeToWx("med.filetypes.picture", "Image files"),
                                    patterns);
        allPatterns << patterns;
    }
    return wxString::Format("%s |%s|%s|", localizeToWx("med.filetypes.all", "All supported files"),
                            allPatterns, filters) +
           localizeToWx("med.filetypes.allFiles", "All files") + " (*.*)|*.*";
}

// A negative position means the end of the timeline; addFiles turns it into a time.
void CSlideshowMovieEditorFrame::addFilesWithDialog(double position) {
    if (isAddingFiles())
        return;
    stopPreviewIfPlaying();
    const SMediaExtensions extensions = mediaExtensionsOf(*this);
    peru::P<peru::IArray> chosen = m_application->showOpenFileDialog(
        this, localizeToWx("med.choosefile", "Choose a file"),
        formatMediaWildcard(extensions.pictures, extensions.videos), extensions.all, true, true,
        "addFile");
    if (!chosen || chosen->getCount() == 0)
        return;
    const SCollectedMediaFiles collected =
        collectMediaFiles(this, chosen.get(), extensions.all, *m_application);
    peru::P<peru::IArray> files = collected.files;
    // Done before the suffix test, so the test and the add see the same entries. addFiles makes
    // the same call again, which returns at once when no remote entry is left.
    copyRemoteFilesLocally(files.get());
    // Pictures without a positive duration are not added.
    const bool hasPictures = containsExtension(files.get(), extensions.pictures);
    // The duration is asked for only when there is a picture to use it. Without one the add still
    // goes ahead with 0, so that addFiles can name the files it refuses.
    const double pictureDuration = hasPictures ? getCurrentPictureDuration() : 0.0;
    if (!hasPictures || pictureDuration > 0)
        addFiles(files, extensions.pictures, extensions.videos, pictureDuration, position);
    reportUnreadableFolders(this, collected.unreadableFolders.get());
}

void CSlideshowMovieEditorFrame::onDropFiles(wxDropFilesEvent& event) {
    if (isAddingFiles())
        return;
    const SMediaExtensions extensions = mediaExtensionsOf(*this);
    peru::P<peru::IArray> dropped = peru::CArray::create();
    // Dropped names are plain paths, while collectMediaFiles takes an array of URIs, as the file
    // dialog returns. After this loop both ways in share the same steps.
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        dropped->add(peru::pathToURIViaSystem(wxutil::fromWxString(event.GetFiles()[i])).get());
    const SCollectedMediaFiles collected =
        collectMediaFiles(this, dropped.get(), extensions.all, *m_application);
    peru::P<peru::IArray> files = collected.files;
    copyRemoteFilesLocally(files.get());
    const double pictureDuration =
        containsExtension(files.get(), extensions.pictures) ? getCurrentPictureDuration() : 0.0;
    // Stays -1, the end of the timeline, when the drop landed elsewhere in the window.
    double position = -1;
    const wxPoint pointer = wxGetMousePosition();
    // Pointer and rectangle are both in screen coordinates here; timeAt gets the point converted
    // to the timeline's own client coordinates.
    if (m_timeline && m_timeline->GetScreenRect().Contains(pointer)) {
        const wxPoint inside = m_timeline->ScreenToClient(pointer);
        position = m_timeline->timeAt(inside.x, inside.y);
    }
    addFiles(files, extensions.pictures, extensions.videos, pictureDuration, position);
    reportUnreadableFolders(this, collected.unreadableFolders.get());
}

// Works on the caller's array, which addFiles reads again afterwards. With local files only, no
// dialog is created, so repeated calls cost just the count.
void CSlideshowMovieEditorFrame::copyRemoteFilesLocally(peru::IArray* files) {
    if (countNonFileUris(files) == 0)
        return;
    CLocalFileCopyDialog dialog(this);
    dialog.copyToLocalFolder(m_application->getUserPicturesFolderUri().get(), files);
}

// The add.

bool CSlideshowMovieEditorFrame::isAddingFiles() const {
    // A wait of zero polls the signal without blocking the GUI thread. A missing signal counts as
    // no add running.
    return m_fileAddRunning && m_fileAddRunning->wait(0);
}

// Runs on the GUI thread: sorts the entries into local paths and names that could not be copied,
// lets the user order them, has the worker go through them, then reports failures and refreshes
// the window.
void CSlideshowMovieEditorFrame::addFiles(peru::P<peru::IArray> files,
                                          const wxArrayString& pictureExtensions,
                                          const wxArrayString& videoExtensions,
                                          double pictureDuration, double position) {
    if (isAddingFiles() || !files || !m_timeline)
        return;
    copyRemoteFilesLocally(files.get());
    wxArrayString paths;
    // Entries still of another file system could not be copied: they are named, never
    // opened by a path read from their address.
    wxArrayString notCopied;
    for (int32_t i = 0; i < files->getCount(); ++i) {
        peru::IURI* uri = uriAt(files.get(), i);
        if (!uri)
            continue;
        const wxString path = wxutil::toWxString(peru::uriToPathViaSystem(uri, 0));
        if (path.empty())
            notCopied.Add(wxFileName(wxutil::toWxString(uri->getPath())).GetFullName());
        else
            paths.Add(path);
    }
    // A single path needs no ordering. Cancelling returns before CAddScope exists, so the
    // timeline, the autosave timer and the resolver have not been touched.
    if (paths.size() >= 2) {
        CSelectFileOrderDialog order(this);
        if (!order.run(paths))
            return;
    }

    wxArrayString failures;
    {
        // Declared before the window disabler and the busy cursor, so it is destroyed after them:
        // the other windows are enabled again before the status frame goes.
        CAddScope scope(*m_timeline, *m_fileAddRunning, m_autosaveTimer.get());
        wxWindowDisabler others(this);
        wxBusyCursor busy;
        // Paths can be empty when no entry could be copied. Then there is no thread, frame or
        // update, but the message below still names the files.
        if (!paths.empty()) {
            scope.m_statusFrame = new CMoviediscStatusFrame(this);
            scope.m_statusFrame->setTitleText(
                localizeToWx("med.openfiles.statustext", "Opening files..."));
            scope.m_statusFrame->Show();
            scope.beginUpdate();
            // For example, -1 on a timeline lasting 15 seconds becomes 15, so the new items follow
            // the last one.
            if (position < 0)
                position = m_timeline->getTotalDuration();
            CFileAddThread thread(this, scope.m_statusFrame, paths, pictureExtensions,
                                  videoExtensions, pictureDuration, position);
            thread.start();
            // The order matters: the worker has to be finished before the items it handed over are
            // created here, and the failures are read last so that they cover both steps.
            waitForWorker(thread.getFinished());
            thread.createHandedOverItems();
            failures = thread.getFailures();
            // Inside the add's update: a timeline that left it would first paint its
            // snapshot with every new item still stacked near its insertion point.
            onFilesAdded();
            // Ended here and not left to the destructor, so the timeline is out of its update
            // before the message box can hold up the rest.
            scope.endUpdate();
        }
        // A file whose name is not of a picture was refused for its kind, not for its
        // bytes: a slideshow takes pictures only.
        wxArrayString notPictures;
        wxArrayString unreadable;
        for (const wxString& name : failures)
            (hasAnySuffix(pictureExtensions, name) || hasAnySuffix(videoExtensions, name)
                 ? unreadable
                 : notPictures)
                .Add(name);
        // Files that could not be copied join the unreadable ones, so one message covers every
        // failure.
        for (const wxString& name : notCopied)
            unreadable.Add(name);
        if (!unreadable.empty() || !notPictures.empty())
            wxMessageBox(formatNotAddedFilesMessage(unreadable, notPictures),
                         notOpenedFilesCaption(), wxOK | wxICON_INFORMATION, this);
        // The hint for an empty timeline goes only when something is there; if every file failed
        // on an empty timeline, it stays.
        if (m_timeline->hasContent()) {
            stopPreviewIfPlaying();
            m_timeline->setHintText(wxString());
        }
        scope.restartResolver();
        // With paths, onFilesAdded already ran inside the update above; this call covers the case
        // without any.
        if (paths.empty())
            onFilesAdded();
        m_timeline->handleSize();
        markModified();
        if (m_clipEditor)
            m_clipEditor->Refresh();
        Refresh();
        syncClipEditorPosition(true);
    }
}

// Returns true only when a picture item was created. A path without a picture suffix is refused
// before the timeline is touched, and a null item from addPicture counts as a failure too.
bool CSlideshowMovieEditorFrame::addOneFile(const wxString& path,
                                            const wxArrayString& pictureExtensions,
                                            const wxArrayString&, double pictureDuration,
                                            double position, quorvane_decoder_progress*) {
    if (!hasAnySuffix(pictureExtensions, path))
        return false;
    peru::P<CTrackListBoxPictureItem> picture =
        m_timeline->addPicture(wxFileName(path), pictureDuration, position, false);
    if (!picture)
        return false;
    // The information text is made from the new item, so it has to come after the null check, and
    // it is added only while the text effect is enabled.
    if (m_textEffect && m_textEffect->isEnabled())
        m_timeline->addPictureInformation(*m_textEffect, *picture, false);
    return true;
}

// Blank slides.

bool CSlideshowMovieEditorFrame::insertBlankSlide(double position) {
    // The dialog edits a separate data object first, so cancelling leaves the timeline and the
    // modified state as they were. The result tells the caller whether a slide was added.
    if (isAddingFiles() || !m_timeline)
        return false;
    stopPreviewIfPlaying();
    peru::P<CEmptyItemData> data = peru::newObject<CEmptyItemData>();
    CEditEmptyItemDialog dialog(this);
    if (!dialog.edit(*data))
        return false;
    m_timeline->addBlankItem(data, getCurrentPictureDuration(), position);
    // A new slide is an unsaved change like any other.
    markModified();
    return true;
}

// The -1 goes on to addBlankItem as it is; insertBlankSlide does not turn it into a time as
// addFiles does.
bool CSlideshowMovieEditorFrame::addBlankSlide() { return insertBlankSlide(-1); }

void CSlideshowMovieEditorFrame::addBlankSlideAt(double position) { insertBlankSlide(position); }

// The slideshow's versions.

void CSlideshowEditorFrame::addFilesWithDialog(double position) {
    // The base call reports no result, so the durations are reapplied even after a cancelled
    // dialog.
    CSlideshowMovieEditorFrame::addFilesWithDialog(position);
    reapplyDurations();
}

// Here the result is known, so a cancelled dialog leaves the durations alone.
bool CSlideshowEditorFrame::addBlankSlide() {
    const bool added = CSlideshowMovieEditorFrame::addBlankSlide();
    if (added)
        reapplyDurations();
    return added;
}

void CSlideshowEditorFrame::addBlankSlideAt(double position) {
    // Unlike addBlankSlide, this returns nothing, so reapplyDurations runs whether or not a slide
    // was added.
    CSlideshowMovieEditorFrame::addBlankSlideAt(position);
    reapplyDurations();
}

// The commands.

void CSlideshowMovieEditorFrame::onAddButton(wxCommandEvent&) { addFilesWithDialog(-1); }

void CSlideshowMovieEditorFrame::onAddBlankItem(wxCommandEvent&) {
    addBlankSlide();
    // Checks the content and not the result, so a cancelled dialog on an empty timeline keeps the
    // hint.
    if (m_timeline && m_timeline->hasContent())
        m_timeline->setHintText(wxString());
}

void CSlideshowMovieEditorFrame::onAddAt(double seconds) { addFilesWithDialog(seconds); }

void CSlideshowMovieEditorFrame::onAddBlankItemAt(double seconds) { addBlankSlideAt(seconds); }

// A click on the empty timeline does the same as the add button: the dialog opens and the files go
// to the end.
void CSlideshowMovieEditorFrame::onEmptyClick(CTrackListBox*) { addFilesWithDialog(-1); }

}  // namespace med
