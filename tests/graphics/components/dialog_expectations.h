// Answers to expected dialogs in `wxTEST_DIALOG`: a text entry dialog
// (wxGetTextFromUser and wxTextEntryDialog) answered with a text and OK or
// with Cancel, and a message box whose text is kept for the test to judge.
#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

namespace graphics::components::test {

class CExpectTextEntry : public wxExpectModalBase<wxTextEntryDialog, CExpectTextEntry> {
public:
    /// OK with `answer`.
    explicit CExpectTextEntry(const wxString& answer) : m_answer(answer), m_result(wxID_OK) {}
    /// Cancel.
    static CExpectTextEntry cancelled() {
        CExpectTextEntry expectation("");
        expectation.m_result = wxID_CANCEL;
        return expectation;
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override {
        dialog->SetValue(m_answer);
        return m_result;
    }

private:
    wxString m_answer;
    int m_result;
};

/// Closes a message box with OK and keeps its text in `seen`.
class CExpectMessage : public wxExpectModalBase<wxMessageDialog, CExpectMessage> {
public:
    explicit CExpectMessage(wxString& seen) : m_seen(&seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        *m_seen = dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString* m_seen;
};

}  // namespace graphics::components::test
