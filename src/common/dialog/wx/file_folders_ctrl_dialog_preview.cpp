// common/dialog/wx/file_folders_ctrl_dialog_preview.cpp: the dialog's side
// of the picture preview: the pane, starting and abandoning previews, and
// the picture arriving on the GUI thread.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <algorithm>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "common/dialog/wx/file_folders_ctrl_dialog_preview_thread.h"
#include "common/dialog/wx/preview_view.h"
#include "graphics/graphic_image.h"
#include "peru/localize.h"
#include "peru/mutex_locker.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {

// Runs previews one at a time: a start first abandons the one before it, a worker object decodes
// the picture, and the result comes back as a queued event that fills the pane. m_previewThread is
// the slot for the current worker, and m_previewLock guards it because the worker empties it from
// its own thread. m_previewGeneration rises with each stop, so a picture queued earlier no longer
// matches and is ignored. Workers hold a plain pointer to the dialog, so stopAndJoinPreview has to
// run before the dialog goes.
constexpr int kPreviewMinWidth = 250;
constexpr int kWidthWithPreview = 900;

}  // namespace

void CFileFoldersCtrlDialog::enablePreview() {
    if (m_previewView)
        return;
    m_previewPanel->Show();
    m_previewView = new CPreviewView(m_previewPanel, wxID_ANY);
    m_previewView->SetMinSize(wxSize(kPreviewMinWidth, -1));
    m_previewPanel->GetSizer()->Add(m_previewView, 1, wxEXPAND);
    showPreviewTitle(false);
    m_previewView->setTitleColour(wxColour(140, 140, 140));
    m_previewView->setBackgroundColours(wxColour(255, 255, 255), wxColour(235, 235, 235));
    if (m_previewBackground.IsOk())
        m_previewView->setBackgroundBitmap(m_previewBackground);
    const wxSize size = GetSize();
    // The dialog is only ever widened: 700 becomes 900, while 1200 stays, and the height is kept.
    if (size.x < kWidthWithPreview)
        SetSize(kWidthWithPreview, size.y);
    Layout();
}

void CFileFoldersCtrlDialog::setPreviewBackground(const wxBitmap& bitmap) {
    // Kept even while there is no pane, so that enablePreview can apply it later.
    m_previewBackground = bitmap;
    if (m_previewView)
        m_previewView->setBackgroundBitmap(bitmap);
}

void CFileFoldersCtrlDialog::showPreviewTitle(bool loading) {
    if (!m_previewView)
        return;
    m_previewView->setTitle(
        loading ? wxutil::toWxString(peru::localize(
                      peru::String(u"common.dialog.wx.CFileFoldersCtrlDialog.LoadPreview"),
                      peru::String(u"Load Preview...")))
                : wxutil::toWxString(peru::localize(
                      peru::String(u"common.components.wx.CFileFoldersCtrlDialog.Preview"),
                      peru::String(u"Preview"))));
}

void CFileFoldersCtrlDialog::startPreview(const peru::IURI* uri,
                                          const peru::P<peru::IFileSystem>& fileSystem) {
    if (!fileSystem)
        return;
    // Comes first because it takes m_previewLock itself and raises the generation that the new
    // worker is stamped with.
    stopPreview();
    showPreviewTitle(true);
    // Held until the pointer is stored: the thread starts inside the constructor, and a quick one
    // reaching previewLoaded earlier would not find itself in the slot and would lose its picture.
    peru::CMutexLocker locked(m_previewLock.get());
    const wxSize screen = wxGetDisplaySize();
    m_previewThread = peru::newObject<CPreviewThread>(this, uri, fileSystem, m_previewGeneration,
                                                      screen.x, screen.y);
}

void CFileFoldersCtrlDialog::stopPreview() {
    {
        peru::CMutexLocker locked(m_previewLock.get());
        if (m_previewThread) {
            m_previewThread->stop();
            m_abandonedPreviews.push_back(std::move(m_previewThread));
        }
    }
    // Stopping does not wait, so a worker stuck in a slow read stays listed here until a later
    // stop finds it done.
    m_abandonedPreviews.erase(
        std::remove_if(m_abandonedPreviews.begin(), m_abandonedPreviews.end(),
                       [](const peru::P<CPreviewThread>& thread) { return thread->isDone(); }),
        m_abandonedPreviews.end());
    // A picture already posted by the stopped preview is dropped on arrival.
    ++m_previewGeneration;
    if (m_previewView) {
        showPreviewTitle(false);
        m_previewView->setDocument(nullptr);
    }
}

// The lock is released before the joins: a worker inside previewLoaded needs it to finish, and
// joining while holding it would deadlock.
void CFileFoldersCtrlDialog::stopAndJoinPreview() {
    {
        peru::CMutexLocker locked(m_previewLock.get());
        if (m_previewThread) {
            m_previewThread->stop();
            m_abandonedPreviews.push_back(std::move(m_previewThread));
        }
    }
    // A stopped preview may still be between its last check and its report,
    // and it knows this dialog: every one is waited for.
    for (const peru::P<CPreviewThread>& thread : m_abandonedPreviews)
        thread->join();
    m_abandonedPreviews.clear();
}

bool CFileFoldersCtrlDialog::isPreviewRunning() {
    peru::CMutexLocker locked(m_previewLock.get());
    // Turns false once the picture is queued, which may be before the pane shows it.
    return m_previewThread != nullptr;
}

// Called on the worker's thread. It owns the picture from here and either deletes it or gives it
// to the event queue.
void CFileFoldersCtrlDialog::previewLoaded(CPreviewThread* thread, CPreviewPictureEvent* picture) {
    peru::CMutexLocker locked(m_previewLock.get());
    if (m_previewThread.get() != thread) {
        delete picture;
        return;
    }
    // Queued under the lock, so a dialog that has taken the thread away
    // (to stop or to go) never receives it.
    wxQueueEvent(this, picture);
    // The calling worker survives this, since its m_self reference lasts until run ends.
    m_previewThread = nullptr;
}

void CFileFoldersCtrlDialog::onPreviewPicture(CPreviewPictureEvent& event) {
    // A picture stamped 4 is ignored once a stop has raised the count to 5.
    if (event.generation != m_previewGeneration || !m_previewView)
        return;
    ++m_picturesShown;
    showPreviewTitle(false);
    // An event without pixels also stands for a failed read or decode, and it empties the pane.
    if (!event.rgb) {
        m_previewView->setDocument(nullptr);
        return;
    }
    // The image takes both blocks over.
    wxImage image(event.width, event.height, event.rgb.release());
    if (event.alpha)
        image.SetAlpha(event.alpha.release());
    const wxBitmap bitmap(image);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    auto element = peru::newObject<graphics::CGraphicImage>(
        graphics::SRect(0, 0, double(event.width), double(event.height)), bitmap);
    document->appendElements({element});
    m_previewView->setDocument(document);
}

}  // namespace common::dialog::wx
