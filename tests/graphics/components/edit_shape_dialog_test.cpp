// The shape dialog, run modally and answered through the toolkit's dialog
// test hook: what its controls make of a shape and write back, and the
// preview following every change.
#include "graphics/components/edit_shape_dialog.h"

#include <functional>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "graphics/components/color_combo_box.h"
#include "graphics/components/view.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

/// Reaches the form's controls.
class CShapeDialogProbe : public CEditShapeDialog {
public:
    using CEditShapeDialog::CEditShapeDialog;
    wxSlider* transparency() const { return m_pTransparencySlider; }
    wxStaticText* transparencyText() const { return m_pTransparencyValueLabel; }
    wxSlider* cornerRadius() const { return m_pCornerRadiusSlider; }
    wxStaticText* cornerRadiusText() const { return m_pCornerRadiusValueLabel; }
    wxCheckBox* noPen() const { return m_pNoPenCheckbox; }
    wxCheckBox* noBrush() const { return m_pNoBrushCheckbox; }
    wxRadioButton* choice(int index) const { return m_shapeRadios.at(index); }

    /// Moves a slider as a person would: the value, then its scroll event.
    void slide(wxSlider* slider, int value) {
        // SetValue sends no event in wxWidgets, so without the hand-made one the dialog's handler
        // would not run and neither label nor shape would change.
        slider->SetValue(value);
        wxScrollEvent event(wxEVT_SCROLL_CHANGED, slider->GetId(), value);
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }
    // Ticks the box and then sends its event, because SetValue stays silent. The event's int
    // carries the new state, which is what IsChecked reads in a handler.
    void check(wxCheckBox* box, bool on) {
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(on);
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }
    // Selects a shape kind by its position in the radio list; the tests below rely on 2 giving the
    // ellipse and 4 the free form.
    void choose(int index) {
        choice(index)->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, choice(index)->GetId());
        event.SetEventObject(choice(index));
        choice(index)->GetEventHandler()->ProcessEvent(event);
    }
    // The colour has to be selected before the event is built, since the event carries the index
    // that GetSelection then reports.
    void pick(CColorComboBox* combo, const wxColour& colour) {
        combo->selectColour(colour);
        wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
        event.SetInt(combo->GetSelection());
        event.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(event);
    }
};

// Stands in for the user. When the dialog is about to go modal, the toolkit's hook calls OnInvoked
// instead of running a modal loop, and the returned id becomes the result of ShowModal. The
// actions therefore run synchronously, and lambdas may capture locals of the test by reference.
class CExpectShapeDialog : public wxExpectModalBase<CShapeDialogProbe> {
public:
    CExpectShapeDialog(std::function<void(CShapeDialogProbe&)> act, int answer)
        : m_act(std::move(act)), m_answer(answer) {}

protected:
    int OnInvoked(CShapeDialogProbe* dialog) const override {
        m_act(*dialog);
        return m_answer;
    }

private:
    std::function<void(CShapeDialogProbe&)> m_act;
    int m_answer;
};

// Holds one shape and one dialog for the whole test. Several runs in a test work on the same
// shape, so each run starts from what the accepted runs before it wrote back.
class EditShapeDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The opaque red brush, the solid blue pen and its width of 3 are the starting values that
        // the tests compare against.
        m_shape = peru::newObject<CGraphicShape>(SRect(10, 10, 40, 20),
                                                 wxPen(wxColour(0, 0, 255), 3),
                                                 wxBrush(wxColour(255, 0, 0)));
        m_dialog = new CShapeDialogProbe(m_shape.get(), nullptr, nullptr);
    }
    void TearDown() override {
        // Destroy on a top-level window defers the deletion, so the loop is drained to let it
        // happen before the next test starts.
        m_dialog->Destroy();
        peru::testing::drainMainLoop();
    }

    // Returns what edit() reports, true for OK and false for Cancel. The macro also fails the test
    // if no matching dialog comes up.
    bool run(std::function<void(CShapeDialogProbe&)> act, int answer = wxID_OK) {
        bool accepted = false;
        wxTEST_DIALOG(accepted = m_dialog->edit(*m_shape), CExpectShapeDialog(act, answer));
        return accepted;
    }

    peru::P<CGraphicShape> m_shape;
    CShapeDialogProbe* m_dialog = nullptr;
};

TEST_F(EditShapeDialogTest, TransparencyIsTheBrushAlphaTurnedRound) {
    // The label is the slider's share of 255 in whole per cent, cut off and not rounded: 2 is 0.78
    // and shows 0, 253 is 99.2 and 254 is 99.6, and both show 99. Full transparency is thus shown
    // at 255 alone.
    const struct {
        int slider;
        const char* text;
    } cases[] = {{0, "0 %"}, {2, "0 %"}, {128, "50 %"}, {253, "99 %"}, {254, "99 %"}, {255, "100 %"}};
    for (const auto& c : cases) {
        wxString text;
        EXPECT_TRUE(run([&](CShapeDialogProbe& d) {
            d.slide(d.transparency(), c.slider);
            text = d.transparencyText()->GetLabel();
        }));
        EXPECT_EQ(text, c.text) << c.slider;
        // The slider counts transparency and the brush stores opacity, so slider 2 gives alpha 253
        // and slider 255 gives alpha 0.
        EXPECT_EQ(m_shape->getBrush().GetColour().Alpha(), 255 - c.slider) << c.slider;
    }
}

TEST_F(EditShapeDialogTest, GradientsNeedTwoColoursAndABrush) {
    EXPECT_TRUE(run([&](CShapeDialogProbe& d) {
        // The first colour is still the shape's red, so picking green as the second makes the two
        // differ and turns the gradient on.
        d.pick(d.getBrushCombosForTesting(1), wxColour(0, 255, 0));
    }));
    EXPECT_TRUE(m_shape->getGradient().ok);
    EXPECT_EQ(m_shape->getGradient().endColour, wxColour(0, 255, 0));

    // The two colours still differ here, yet having no brush wins and switches the gradient off.
    EXPECT_TRUE(run([&](CShapeDialogProbe& d) { d.check(d.noBrush(), true); }));
    EXPECT_FALSE(m_shape->getGradient().ok);
    EXPECT_EQ(m_shape->getBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);

    EXPECT_TRUE(run([&](CShapeDialogProbe& d) {
        // The box is cleared first so that a brush exists again; two equal colours then give a
        // plain brush in that colour and no gradient.
        d.check(d.noBrush(), false);
        d.pick(d.getBrushCombosForTesting(0), wxColour(9, 9, 9));
        d.pick(d.getBrushCombosForTesting(1), wxColour(9, 9, 9));
    }));
    EXPECT_FALSE(m_shape->getGradient().ok);
    EXPECT_EQ(m_shape->getBrush().GetColour(), wxColour(9, 9, 9));
}

TEST_F(EditShapeDialogTest, NoPenKeepsWidthAndColourAndAbortChangesNothing) {
    // The cancelled run comes first, while the pen is still solid, so a change leaking through
    // would show in the style.
    EXPECT_FALSE(run([&](CShapeDialogProbe& d) { d.check(d.noPen(), true); }, wxID_CANCEL));
    EXPECT_EQ(m_shape->getPen().GetStyle(), wxPENSTYLE_SOLID);

    EXPECT_TRUE(run([&](CShapeDialogProbe& d) { d.check(d.noPen(), true); }));
    EXPECT_EQ(m_shape->getPen().GetStyle(), wxPENSTYLE_TRANSPARENT);
    EXPECT_EQ(m_shape->getPen().GetWidth(), 3);
    EXPECT_EQ(m_shape->getPen().GetColour(), wxColour(0, 0, 255));
}

TEST_F(EditShapeDialogTest, TheCornerRowBelongsToTheRoundedRectangleAndTruncates) {
    m_shape->setShapeType(CGraphicShape::RoundedRectangle);
    // The fraction is dropped, not rounded: 7.9 is shown as 7, and OK stores 7 even though nobody
    // touched the slider.
    m_shape->setCornerRadius(7.9);
    // Both flags start as the opposite of what is expected, so a run whose actions did not happen
    // fails the test.
    bool shownRounded = false, shownEllipse = true;
    wxString shownValue;
    EXPECT_TRUE(run([&](CShapeDialogProbe& d) {
        shownRounded = d.cornerRadius()->IsShown();
        shownValue = d.cornerRadiusText()->GetLabel();
    }));
    EXPECT_TRUE(shownRounded);
    EXPECT_EQ(shownValue, "7");
    EXPECT_DOUBLE_EQ(m_shape->getCornerRadius(), 7);

    EXPECT_TRUE(run([&](CShapeDialogProbe& d) {
        d.choose(2);
        shownEllipse = d.cornerRadius()->IsShown();
    }));
    EXPECT_FALSE(shownEllipse);
    EXPECT_EQ(m_shape->getShapeType(), CGraphicShape::Ellipse);

    // Choosing the free form on a shape that has none must also supply one, and the trapeze is the
    // default.
    EXPECT_TRUE(run([&](CShapeDialogProbe& d) { d.choose(4); }));
    EXPECT_EQ(m_shape->getShapeType(), CGraphicShape::FreeForm);
    ASSERT_TRUE(m_shape->getFreeForm());
    EXPECT_EQ(m_shape->getFreeForm()->getName(), CFreeFormTrapeze::create()->getName());
}

TEST_F(EditShapeDialogTest, ThePreviewFollowsEveryChange) {
    EXPECT_FALSE(run([&](CShapeDialogProbe& d) {
        // The reference is kept over all the changes below, so they must reach this same preview
        // object while the dialog is still open. Slider 100 leaves an alpha of 255 - 100 = 155.
        CGraphicShape& preview = d.getPreviewShapeForTesting();
        EXPECT_EQ(preview.getBrush().GetColour(), wxColour(255, 0, 0));
        d.slide(d.transparency(), 100);
        EXPECT_EQ(preview.getBrush().GetColour().Alpha(), 155);
        d.check(d.noPen(), true);
        EXPECT_EQ(preview.getPen().GetStyle(), wxPENSTYLE_TRANSPARENT);
        d.choose(2);
        EXPECT_EQ(preview.getShapeType(), CGraphicShape::Ellipse);

    }, wxID_CANCEL));
}

}  // namespace
}  // namespace graphics::components
