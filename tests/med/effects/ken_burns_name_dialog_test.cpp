// The template name dialog under Xvfb, driven through its buttons while it
// runs modally: an empty name keeps it open with a message box; any other
// text closes it and comes back unchanged.
#include "med/effects/ken_burns_name_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "support/gui_app.h"

namespace med {
namespace {

// Answers every message box with OK, keeping its text.
class CMessageBoxCatcher : public wxModalDialogHook {
public:
    std::vector<std::string> messages;

protected:
    // The hook sees each modal dialog before it is shown. Returning wxID_OK makes that the result
    // of ShowModal without showing the box, while wxID_NONE lets the dialog under test run its
    // modal loop normally.
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(box->GetMessage().utf8_string());
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// Sends the button event straight to the dialog and handles it before returning, so the caller can
// look at the effect on the next line.
void click(wxDialog& dialog, const char* button) {
    wxCommandEvent event(wxEVT_BUTTON, XRCID(button));
    event.SetEventObject(dialog.FindWindow(XRCID(button)));
    dialog.GetEventHandler()->ProcessEvent(event);
}

class CKenBurnsNameDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The handlers build the controls described in the resource file; without them the dialog
        // could not be created from it.
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "parent");
        m_catcher.Register();
    }
    void TearDown() override {
        m_catcher.Unregister();
        m_frame->Destroy();
    }

    wxFrame* m_frame = nullptr;
    CMessageBoxCatcher m_catcher;
};

TEST_F(CKenBurnsNameDialogTest, AnEmptyNameKeepsTheDialogOpen) {
    CKenBurnsNameDialog dialog(m_frame, wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    wxString name = "old";
    bool stillOpenAfterEmpty = false;
    // run() blocks until the dialog closes, so the steps are queued beforehand and carried out by
    // its modal loop. The captured locals outlive that loop.
    dialog.CallAfter([&] {
        auto* edit = XRCCTRL(dialog, "NameEdit", wxTextCtrl);
        EXPECT_EQ(edit->GetValue(), "old");
        edit->SetValue("");
        click(dialog, "OkButton");
        // Has to be read between the two clicks, because the second one ends the modal state.
        stillOpenAfterEmpty = dialog.IsModal();
        edit->SetValue("  my zoom ");
        click(dialog, "OkButton");
    });
    EXPECT_TRUE(dialog.run(name));
    EXPECT_TRUE(stillOpenAfterEmpty);
    // Exactly one message: the first click complains, the second does not.
    EXPECT_EQ(m_catcher.messages,
              std::vector<std::string>{"Please enter a name for the template."});
    // The leading and trailing spaces survive, so the name is not trimmed.
    EXPECT_EQ(name, "  my zoom ");
}

TEST_F(CKenBurnsNameDialogTest, CancelKeepsTheName) {
    CKenBurnsNameDialog dialog(m_frame, wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    wxString name = "kept";
    dialog.CallAfter([&] {
        XRCCTRL(dialog, "NameEdit", wxTextCtrl)->SetValue("changed");
        // The edit already holds "changed" at this point, so the unchanged name shows that only OK
        // copies the text back.
        click(dialog, "CancelButton");
    });
    EXPECT_FALSE(dialog.run(name));
    EXPECT_EQ(name, "kept");
}

}  // namespace
}  // namespace med
