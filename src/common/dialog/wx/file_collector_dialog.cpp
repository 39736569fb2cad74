// common/dialog/wx/file_collector_dialog.cpp
#include "common/dialog/wx/file_collector_dialog.h"

#include <wx/stattext.h>

#include "peru/array.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

namespace {
constexpr int kRefreshTimerId = 11320;
constexpr int kRefreshPeriodMs = 100;
}  // namespace

CFileCollector::CFileCollectorDialog::CFileCollectorDialog(wxWindow* parent)
    : CFileCollectorDialogBase(parent, wxID_ANY, wxEmptyString),
      m_refreshTimer(this, kRefreshTimerId) {
    m_currentFolderValue->SetLabel(wxutil::localizeWx(
        u"med.CFileCollectorDialog.CheckingForDirectories", u"Checking folders..."));
    m_countValue->SetLabel("0");
    SetTitle(wxutil::localizeWx(u"med.CFileCollectorDialog.Title", u"Searching for files"));
    peru::newMutex(m_lock);
    peru::newArray(m_folderStack);
    peru::newArray(m_foundFiles);
    peru::newArray(m_unreadableFolders);
    m_cancel = peru::createSignal();
    m_finished = peru::createSignal();
    Bind(wxEVT_TIMER, &CFileCollectorDialog::onTimer, this, kRefreshTimerId);
}

CFileCollector::CFileCollectorDialog::~CFileCollectorDialog() { m_refreshTimer.Stop(); }

void CFileCollector::CFileCollectorDialog::startSearch(peru::IArray* folders,
                                                       const wxArrayString& extensions) {
    {
        peru::CMutexLocker lock(m_lock);
        m_folderStack = folders;
    }
    m_extensions = extensions;
    m_refreshTimer.Start(kRefreshPeriodMs);
}

peru::P<peru::IURI> CFileCollector::CFileCollectorDialog::popFolder() {
    peru::CMutexLocker lock(m_lock);
    int32_t count = m_folderStack->getCount();
    if (count == 0)
        return nullptr;
    peru::P<peru::IURI> folder = peru::cast<peru::IURI>(m_folderStack->get(count - 1));
    m_folderStack->removeAt(count - 1);
    // Shown as the Windows program showed it, with backslashes.
    m_currentFolder = wxutil::toWxString(folder->getPath().replace(u"/", u"\\"));
    return folder;
}

void CFileCollector::CFileCollectorDialog::pushFolder(peru::IURI* folder) {
    peru::CMutexLocker lock(m_lock);
    m_folderStack->add(folder);
}

void CFileCollector::CFileCollectorDialog::addFoundFile(peru::IURI* file) {
    peru::CMutexLocker lock(m_lock);
    m_foundFiles->add(file);
}

void CFileCollector::CFileCollectorDialog::addUnreadableFolder(peru::IURI* folder) {
    peru::CMutexLocker lock(m_lock);
    m_unreadableFolders->add(folder);
}

void CFileCollector::CFileCollectorDialog::setError(const peru::CException& error) {
    m_error = error.clone();
}

void CFileCollector::CFileCollectorDialog::appendFoundFiles(peru::IArray* result) {
    peru::CMutexLocker lock(m_lock);
    result->addArray(m_foundFiles.get());
}

void CFileCollector::CFileCollectorDialog::appendUnreadableFolders(peru::IArray* result) {
    peru::CMutexLocker lock(m_lock);
    result->addArray(m_unreadableFolders.get());
}

void CFileCollector::CFileCollectorDialog::refresh() {
    wxString folder;
    int32_t count;
    {
        peru::CMutexLocker lock(m_lock);
        folder = wxString(m_currentFolder.wc_str());
        count = m_foundFiles->getCount();
    }
    if (!folder.empty())
        m_currentFolderValue->SetLabel(folder);
    m_countValue->SetLabel(wxString::Format("%d", count));
}

void CFileCollector::CFileCollectorDialog::onTimer(wxTimerEvent&) { refresh(); }

void CFileCollector::CFileCollectorDialog::onCancel(wxCommandEvent&) { m_cancel->set(); }

}  // namespace common::dialog::wx
