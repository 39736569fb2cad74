// The dialog after a production under Xvfb: its grid with and without an
// uploaded address, and the step each button (or closing) answers while the
// dialog runs modally.
#include "med/production/status/finished_encoding_dialog.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "med/widgets/skin_manager.h"
#include "peru/p.h"
#include "support/gui_app.h"

namespace med {
namespace {

// Gives each test its own parent frame and skin manager; the dialogs themselves are built on the
// stack inside the tests and handed the manager as a plain pointer.
class CFinishedEncodingDialogTest : public lumi_test::CGuiTest {
protected:
    // The XRC handlers and the skin's resource file come first, because the dialogs find their
    // controls by XRC names such as "ContentPanel".
    void SetUp() override {
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        m_skins = peru::newObject<CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    // A wxWidgets frame is given up through Destroy(), not delete, so events still queued for it
    // are dealt with first.
    void TearDown() override { m_frame->Destroy(); }

    /// Shows a dialog, presses the button `id` once it runs and answers the step.
    int32_t pressWhileShown(const wxString& address, int id) {
        CFinishedEncodingDialog dialog(m_frame, address, m_skins.get());
        // CallAfter queues the press, so it runs once showAndGetAction() is processing events.
        // Pressed directly here, the button would answer before the modal loop had begun.
        dialog.CallAfter([&dialog, id] {
            wxWindow* button = dialog.FindWindow(id);
            ASSERT_TRUE(button) << id;
            wxCommandEvent event(wxEVT_BUTTON, id);
            event.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(event);
        });
        return dialog.showAndGetAction();
    }

    /// The ids of the step buttons in grid order, and the grid's columns.
    static std::vector<int> gridIds(CFinishedEncodingDialog& dialog, int& columns) {
        wxWindow* content = dialog.FindWindow(XRCID("ContentPanel"));
        // A sizer that is not a grid gives -1 columns, which fails the comparison in the test
        // instead of crashing the helper.
        auto* grid = dynamic_cast<wxGridSizer*>(content->GetSizer());
        columns = grid ? grid->GetCols() : -1;
        std::vector<int> ids;
        for (wxSizerItem* item : content->GetSizer()->GetChildren()) {
            EXPECT_EQ(item->GetWindow()->GetName(), "CBitmapButton");
            ids.push_back(item->GetWindow()->GetId());
        }
        return ids;
    }

    peru::P<CSkinManager> m_skins;
    wxFrame* m_frame = nullptr;
};

TEST_F(CFinishedEncodingDialogTest, GridWithoutAndWithAnUploadedAddress) {
    int columns = 0;
    CFinishedEncodingDialog plain(m_frame, wxString(), m_skins.get());
    // A grid sizer fills row by row, so two columns give 6319 and 6321 above 6320 and 6322.
    EXPECT_EQ(gridIds(plain, columns), (std::vector<int>{6319, 6321, 6320, 6322}));
    EXPECT_EQ(columns, 2);

    CFinishedEncodingDialog uploaded(m_frame, "https://video.example/watch?v=1", m_skins.get());
    // The address adds 6323 as third item and a third column, so it ends the first row and the
    // other four keep their order.
    EXPECT_EQ(gridIds(uploaded, columns), (std::vector<int>{6319, 6321, 6323, 6320, 6322}));
    EXPECT_EQ(columns, 3);
    wxWindow* browser = uploaded.FindWindow(6323);
    wxWindow* play = uploaded.FindWindow(6319);
    EXPECT_EQ(browser->GetPosition().y, play->GetPosition().y) << "first row";
    EXPECT_GT(browser->GetPosition().x, uploaded.FindWindow(6321)->GetPosition().x);
}

TEST_F(CFinishedEncodingDialogTest, EachStepAnswersItsCode) {
    struct SCase {
        int id;
        int32_t action;
    };
    // Button 6323 is missing from this table because it exists only in a dialog with an address;
    // it is pressed separately below.
    const SCase cases[] = {
        {XRCID("CloseButton"), 0}, {6322, 2}, {6319, 4}, {6320, 1}, {6321, 3},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(pressWhileShown(wxString(), c.id), c.action) << "button " << c.id;
    EXPECT_EQ(pressWhileShown("https://video.example/watch?v=1", 6323), 5);
}

TEST_F(CFinishedEncodingDialogTest, TheWindowsCloseBoxAnswersNone) {
    CFinishedEncodingDialog dialog(m_frame, wxString(), m_skins.get());
    // Close() has to be queued as well, since it must end a modal loop that is already running.
    // The expected 0 equals the answer of "CloseButton".
    dialog.CallAfter([&dialog] { dialog.Close(); });
    EXPECT_EQ(dialog.showAndGetAction(), 0);
}

}  // namespace
}  // namespace med
