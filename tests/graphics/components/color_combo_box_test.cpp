// The colour combo: finding and appending colours, the empty selection, and
// the picker entry's colour dialog (answered through the toolkit's dialog
// test hook), which a selection within 500 ms of its closing does not reopen.
#include "graphics/components/color_combo_box.h"

#include <chrono>

#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/testing.h>

#include "graphics/skin_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

class ColorComboBoxTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "combo");
        m_combo = new CColorComboBox(m_frame, wxID_ANY);
    }
    void TearDown() override {
        m_frame->Destroy();
        peru::testing::drainMainLoop();
    }

    int pickerIndex() const { return static_cast<int>(m_combo->GetCount()) - 1; }

    /// Selects the picker entry as a person's choice does.
    void choosePicker(int index) {
        m_combo->SetSelection(index);
        wxCommandEvent event(wxEVT_COMBOBOX, m_combo->GetId());
        event.SetEventObject(m_combo);
        event.SetInt(index);
        m_combo->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* m_frame = nullptr;
    CColorComboBox* m_combo = nullptr;
};

/// Counts the colour dialogs shown and answers them with `answer` and `colour`.
class CExpectColourDialog : public wxExpectModalBase<wxColourDialog, CExpectColourDialog> {
public:
    CExpectColourDialog(int& shown, int answer, const wxColour& colour)
        : m_shown(shown), m_answer(answer), m_colour(colour) {}

protected:
    int OnInvoked(wxColourDialog* dialog) const override {
        ++m_shown;
        dialog->GetColourData().SetColour(m_colour);
        return m_answer;
    }

private:
    int& m_shown;
    int m_answer;
    wxColour m_colour;
};

TEST_F(ColorComboBoxTest, AColourNotListedIsAppendedBehindThePickerThenFound) {
    EXPECT_EQ(m_combo->getColour(), wxColour(0, 0, 0, 0));
    EXPECT_EQ(m_combo->getColour().Alpha(), 0);
    EXPECT_EQ(m_combo->GetCount(), 29u);
    EXPECT_TRUE(m_combo->selectColour(wxColour(255, 0, 0)));
    EXPECT_EQ(m_combo->GetSelection(), 5);

    const wxColour odd(12, 34, 56);
    EXPECT_FALSE(m_combo->selectColour(odd));
    EXPECT_EQ(m_combo->GetSelection(), 29);
    EXPECT_EQ(m_combo->getColour(), odd);
    EXPECT_TRUE(m_combo->selectColour(odd));
    EXPECT_EQ(m_combo->GetCount(), 30u);
    EXPECT_EQ(m_combo->GetString(28), "Select Color");
}

TEST_F(ColorComboBoxTest, OutlinesAreTenPercentBrighterAndWrapPast255) {
    EXPECT_EQ(CColorComboBox::outlineColour(*wxWHITE), wxColour(25, 25, 25));
    EXPECT_EQ(CColorComboBox::outlineColour(wxColour(100, 200, 232)), wxColour(110, 220, 255));
    EXPECT_EQ(CColorComboBox::outlineColour(wxColour(233, 0, 0)), wxColour(1, 0, 0));
}

TEST_F(ColorComboBoxTest, ThePickerOpensOneDialogAndACancelKeepsItsColour) {
    const int picker = 28;
    int shown = 0;
    wxTEST_DIALOG(choosePicker(picker), CExpectColourDialog(shown, wxID_CANCEL, *wxRED));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_combo->getColour(), *wxBLACK);
    // The closing dialog's own selection arrives at once: no second dialog.
    wxTEST_DIALOG(choosePicker(picker),
                  CExpectColourDialog(shown, wxID_CANCEL, *wxRED).Optional());
    EXPECT_EQ(shown, 1);
}

/// Answers the colour dialog itself: GTK's dialog reads its colour back from
/// the native chooser, which the toolkit's test hook never shows.
class CAnsweringCombo : public CColorComboBox {
public:
    using CColorComboBox::CColorComboBox;
    bool runColourDialog(wxColourData& data) override {
        ++shown;
        offered = data.GetColour();
        data.SetColour(answer);
        data.SetCustomColour(0, answer);
        return true;
    }
    int shown = 0;
    wxColour offered;
    wxColour answer{1, 2, 3};
};

TEST_F(ColorComboBoxTest, AnAcceptedColourBecomesThePickersAndItsCustomColoursStay) {
    auto* combo = new CAnsweringCombo(m_frame, wxID_ANY);
    m_combo = combo;
    choosePicker(28);
    EXPECT_EQ(combo->shown, 1);
    EXPECT_EQ(combo->offered, *wxBLACK);
    EXPECT_EQ(m_combo->getColour(), wxColour(1, 2, 3));
    EXPECT_EQ(graphics::getSkinManager()->getColourData().GetCustomColour(0), wxColour(1, 2, 3));

    peru::testing::runMainLoopFor(std::chrono::milliseconds(550));
    combo->answer = wxColour(4, 5, 6);
    choosePicker(28);
    EXPECT_EQ(combo->shown, 2);
    EXPECT_EQ(combo->offered, wxColour(1, 2, 3));
    EXPECT_EQ(m_combo->getColour(), wxColour(4, 5, 6));
}

}  // namespace
}  // namespace graphics::components
