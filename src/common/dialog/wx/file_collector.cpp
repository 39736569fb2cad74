// common/dialog/wx/file_collector.cpp
#include "common/dialog/wx/file_collector.h"

#include <wx/app.h>

#include "common/dialog/wx/file_collector_dialog.h"
#include "common/dialog/wx/file_collector_dialog_thread.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/i_uri.h"

namespace common::dialog::wx {

namespace {

// How long each wait for the finished signal lasts between dispatches of
// the GUI's events.
constexpr int64_t kFinishedPollMs = 5;

}  // namespace

CFileCollector::CFileCollector(wxWindow* parent) : m_dialog(new CFileCollectorDialog(parent)) {
    peru::newArray(m_directFiles);
    peru::newArray(m_folders);
    m_dialog->CentreOnParent(wxBOTH);
}

CFileCollector::~CFileCollector() {
    // A search thread must not outlive the dialog; once cancelled it ends
    // after the folder it is listing.
    if (m_started && !m_dialog->getFinishedSignal()->wait(0)) {
        m_dialog->getCancelSignal()->set();
        m_dialog->getFinishedSignal()->wait(-1);
    }
    m_dialog->Destroy();
}

void CFileCollector::collect(peru::IArray* chosen, const wxArrayString& extensions,
                             peru::IArray* result) {
    m_extensions = extensions;
    for (int32_t i = 0; i < chosen->getCount(); ++i) {
        peru::IURI* uri = peru::cast<peru::IURI>(chosen->get(i));
        if (uri->isFolder())
            m_folders->add(uri);
        else
            m_directFiles->add(uri);
    }
    result->clear();
    if (!m_folders->isEmpty()) {
        m_dialog->startSearch(m_folders.get(), m_extensions);
        m_dialog->Show();
        auto* thread = new CFileCollectorDialogThread(m_dialog, m_extensions);
        if (thread->Run() != wxTHREAD_NO_ERROR) {
            delete thread;
            throw peru::CError(u"The file search could not be started.");
        }
        m_started = true;
        // The thread sets finished last, after storing any error, so the
        // error is read only once the thread no longer touches the dialog.
        const peru::P<peru::ISignal>& finished = m_dialog->getFinishedSignal();
        do {
            wxTheApp->Yield(true);
        } while (!finished->wait(kFinishedPollMs));
        m_dialog->refresh();
        if (peru::P<peru::CException> error = m_dialog->getError())
            throw peru::CException(error->getText(), error->getType());
    }
    if (m_dialog->getCancelSignal()->wait(0))
        return;
    m_dialog->appendFoundFiles(result);
    result->addArray(m_directFiles.get());
}

peru::P<peru::IArray> CFileCollector::getUnreadableFolders() const {
    peru::P<peru::IArray> folders;
    peru::newArray(folders);
    if (!m_dialog->getCancelSignal()->wait(0))
        m_dialog->appendUnreadableFolders(folders.get());
    return folders;
}

}  // namespace common::dialog::wx
