// med/recording/record_dialog_naming.cpp: the record dialog's file: the proposed name,
// the typed name on OK with its overwrite questions, and the end of the
// dialog with or without a recording.
#include "med/recording/record_dialog.h"

#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include "med/core/localize.h"
#include "med/recording/i_recording_owner.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/modal_dialogs.h"
#include "peru/i_system.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

wxFileName CRecordDialog::nextFreeFile() const {
    m_manager->createFolder();
    const wxString base = localizeToWx("med.CRecordDialog.filenameEmpty", "slideshow");
    wxFileName candidate(m_manager->getFolder().GetPath(), base, "mp3");
    for (int number = 1; candidate.FileExists() || m_manager->find(candidate.GetFullName()) >= 0;
         ++number)
        candidate.SetName(wxString::Format("%s%d", base, number));
    return candidate;
}

int CRecordDialog::ask(const char* messageKey, const char* message, const char* captionKey,
                       const char* caption, long style) {
    return showMessageBox(localizeToWx(messageKey, message), localizeToWx(captionKey, caption),
                          style, this);
}

void CRecordDialog::deleteFile() {
    if (m_file.FileExists()) {
        wxLogNull quiet;  // a file that stays is dropped with the folder at the project's end
        wxRemoveFile(m_file.GetFullPath());
    }
}

bool CRecordDialog::confirmStop() {
    if (!m_device || !isRecording()) {
        // A recording whose device stopped on its own still has its encoder.
        if (m_encoder)
            stopRecording();
        return true;
    }
    if (ask("med.CRecordDialog.DeviceRunning.message",
            "The Recording is still running. Should the recording be stopped?",
            "med.CRecordDialog.DeviceRunning.caption", "Recording is running",
            wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    // As Stop does: a file that could not be completed is reported and no
    // recording is kept.
    stopRecording();
    return true;
}

void CRecordDialog::onCancel(wxCommandEvent&) {
    if (!confirmStop())
        return;
    deleteFile();
    m_musicItem = nullptr;
    EndModal(wxID_CANCEL);
}

void CRecordDialog::onClose(wxCloseEvent& event) {
    if (event.CanVeto() && isRecording() && !confirmStop()) {
        event.Veto();
        return;
    }
    endRecording();
    deleteFile();
    m_musicItem = nullptr;
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

void CRecordDialog::onAccept(wxCommandEvent&) {
    if (!confirmStop())
        return;
    if (m_device)
        getMovieEditorApp()->setRecordingDevice(m_device.get(),
                                                m_deviceChoice->GetStringSelection());
    if (!m_recorded) {
        deleteFile();
        m_musicItem = nullptr;
        EndModal(wxID_CANCEL);
        return;
    }
    if (!applyTypedName())
        return;
    m_musicItem = createMusicItem(m_file.GetFullPath(), nullptr, -1.0);
    EndModal(wxID_OK);
}

bool CRecordDialog::applyTypedName() {
    const wxString typed = m_fileName->GetValue();
    const wxString name = wxutil::toWxString(
        peru::getSystem()->checkFileName(wxutil::fromWxString(typed), peru::String(u"")));
    // An empty name would leave only the extension: a hidden file.
    if (name.length() < typed.length() || name.empty()) {
        ask("med.CRecordDialog.UserFilenameWrong.message",
            "The name of your recording contains invalid characters. Please correct the name.",
            "med.CRecordDialog.UserFilenameWrong.caption", "Name contains invalid characters.",
            wxOK | wxICON_QUESTION);
        return false;
    }
    wxFileName wanted = m_file;
    wanted.SetName(name);
    if (wanted.FileExists())
        return wanted == m_file || overwrite(wanted);
    if (m_manager->find(wanted.GetFullName()) >= 0)
        return overwrite(wanted);
    wxLogNull quiet;  // a failed rename keeps the dialog open
    if (!wxRenameFile(m_file.GetFullPath(), wanted.GetFullPath(), true))
        return false;
    m_file = wanted;
    return true;
}

bool CRecordDialog::overwrite(const wxFileName& target) {
    if (ask("med.CEncodeWizard.FileExists.Message",
            "The file you have entered already exists. Do you want to overwrite it?",
            "med.CEncodeWizard.FileExists.Title", "Overwrite file",
            wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    const int index = m_manager->find(target.GetFullName());
    if (index >= 0)
        m_manager->removeAt(index);
    if (m_owner)
        m_owner->removeRecordingsOfFile(target);
    wxLogNull quiet;  // a failed move keeps the dialog open
    if (!wxRenameFile(m_file.GetFullPath(), target.GetFullPath(), true))
        return false;
    m_file = target;
    return true;
}

}  // namespace med
