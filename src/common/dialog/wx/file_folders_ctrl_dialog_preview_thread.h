// common/dialog/wx/file_folders_ctrl_dialog_preview_thread.h: the thread
// that reads and decodes the picture the dialog previews, and the event
// that carries its pixels to the GUI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include <wx/event.h>

#include "common/dialog/wx/file_folders_ctrl_dialog.h"
#include "common_dialog_wx_export.h"
#include "peru/i_file_system.h"
#include "peru/i_in_stream.h"
#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace common::dialog::wx {

/// A decoded picture on its way to the preview pane, in the layout a
/// `wxImage` takes over: rows of R, G, B bytes and, for a picture with
/// transparency, one alpha byte per pixel, top row first, both allocated
/// with `malloc`. No pixels means no picture. Made by the preview thread,
/// handled on the GUI thread.
class COMMON_DIALOG_WX_EXPORT CPreviewPictureEvent : public wxEvent {
public:
    /// A `malloc` block, freed unless a `wxImage` took it over.
    using Pixels = std::unique_ptr<uint8_t, void (*)(void*)>;

    static wxEventTypeTag<CPreviewPictureEvent> eventType();
    CPreviewPictureEvent();
    /// Posted with `wxQueueEvent`, so never cloned: a clone carries no pixels.
    wxEvent* Clone() const override;

    int32_t width = 0;
    int32_t height = 0;
    Pixels rgb;
    /// Null for an opaque picture.
    Pixels alpha;
    /// The dialog's preview count when the preview started.
    int64_t generation = 0;
};

/// One preview: copies the file (below 10 MiB) into memory, decodes it
/// with the image manager into plain pixels and hands them to the dialog,
/// unless the dialog set the stop signal first. Made by the dialog on the
/// GUI thread; holds itself while the thread runs. The stop signal is the
/// only way in; the thread never waits for the GUI thread. Errors of the
/// file system, the streams and the decoder end in "no picture".
class COMMON_DIALOG_WX_EXPORT CFileFoldersCtrlDialog::CPreviewThread : public peru::CObject {
public:
    /// Starts the thread at once. A picture larger than `maxWidth` x
    /// `maxHeight` (the screen: the pane never shows more) is reduced to
    /// fit, its aspect kept.
    CPreviewThread(CFileFoldersCtrlDialog* dialog, const peru::IURI* uri,
                   const peru::P<peru::IFileSystem>& fileSystem, int64_t generation,
                   int32_t maxWidth, int32_t maxHeight);
    ~CPreviewThread() override;

    /// Asks the thread to give up; it reports nothing afterwards.
    void stop() {
        m_stopRequested = true;
        m_stopSignal->set();
    }
    /// Waits for the thread's end, without limit.
    void join() { m_thread->join(0); }
    /// True once the thread has made its last report.
    bool isDone() const { return m_done; }

    /// The side of a preview asked of a file that offers one.
    static constexpr int32_t kPreviewSide = 300;
    /// The copy goes in blocks of this many bytes.
    static constexpr int32_t kCopyBlock = 1024;

private:
    void run();
    /// Read between every block of the copy: the flag, not the signal, which
    /// costs a system call per look.
    bool stopped() const { return m_stopRequested; }
    /// The stream to read, from the file's own preview when it offers one;
    /// `decoderURI` becomes the URI the decoder sees.
    peru::P<peru::IInStream> openSource(peru::IFileObject* file, peru::P<peru::IURI>& decoderURI);
    /// The picture, or an empty event when there is none (or it was stopped).
    void readPicture(CPreviewPictureEvent& picture);

    peru::P<CPreviewThread> m_self;  // dropped when the body ends
    CFileFoldersCtrlDialog* m_dialog;
    peru::P<peru::IFileSystem> m_fileSystem;
    peru::P<peru::IURI> m_uri;
    peru::P<peru::ISignal> m_stopSignal;
    int64_t m_generation;
    int32_t m_maxWidth;
    int32_t m_maxHeight;
    peru::P<peru::IThread> m_thread;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_done{false};
};

}  // namespace common::dialog::wx
