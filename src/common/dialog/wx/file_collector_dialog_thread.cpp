// common/dialog/wx/file_collector_dialog_thread.cpp
#include "common/dialog/wx/file_collector_dialog_thread.h"

#include "common/dialog/wx/file_collector_dialog.h"
#include "common/dialog/wx/file_search.h"
#include "peru/exception.h"

namespace common::dialog::wx {

CFileCollector::CFileCollectorDialogThread::CFileCollectorDialogThread(
    CFileCollectorDialog* dialog, const wxArrayString& extensions)
    : wxThread(wxTHREAD_DETACHED),
      m_dialog(dialog),
      m_search(std::make_unique<CFileSearch>(*dialog, extensions)),
      m_cancel(dialog->getCancelSignal()),
      m_finished(dialog->getFinishedSignal()) {}

CFileCollector::CFileCollectorDialogThread::~CFileCollectorDialogThread() = default;

wxThread::ExitCode CFileCollector::CFileCollectorDialogThread::Entry() {
    try {
        m_search->run(
            [this] { return TestDestroy() || m_cancel->wait(0) || m_finished->wait(0); });
    } catch (const peru::CException& error) {
        m_dialog->setError(error);
    } catch (...) {
        m_dialog->setError(
            peru::CError(u"unknown exception in CFileCollector::CFileCollectorDialogThread"));
    }
    m_finished->set();
    return nullptr;
}

}  // namespace common::dialog::wx
