// The answer to an expected text entry dialog (wxGetTextFromUser and
// wxTextEntryDialog) in `wxTEST_DIALOG`: a text and OK, or Cancel.
#pragma once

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

}  // namespace graphics::components::test
