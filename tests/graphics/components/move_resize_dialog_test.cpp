// The four-number dialogs run modally and answered through the toolkit's
// dialog test hook, in each numeric locale of the test machine: what the
// fields show per unit and measurement system, and what typed text gives.
#include "graphics/components/move_resize_dialog.h"
#include "graphics/components/scale_margins_dialog.h"

#include <clocale>
#include <functional>

#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "support/locale_gui_test.h"
#include "support/measurement_locale.h"

namespace graphics::components {
namespace {

/// Looks at and types into the dialog, then answers it with `answer`.
template <class TDialog>
class CExpectFourNumbers : public wxExpectModalBase<TDialog> {
public:
    CExpectFourNumbers(std::function<void(TDialog&)> act, int answer)
        : m_act(std::move(act)), m_answer(answer) {}

protected:
    int OnInvoked(TDialog* dialog) const override {
        m_act(*dialog);
        return m_answer;
    }

private:
    std::function<void(TDialog&)> m_act;
    int m_answer;
};

using CExpectMoveResize = CExpectFourNumbers<CMoveResizeDialog>;
using CExpectScaleMargins = CExpectFourNumbers<CScaleMarginsDialog>;

class NumberDialogsTest : public lumi_test::CLocaleGuiTest {
protected:
    /// `text` with the C library's current decimal point.
    static wxString local(const char* text) {
        wxString result(text);
        result.Replace(".", wxString::FromUTF8(std::localeconv()->decimal_point));
        return result;
    }
};

TEST_P(NumberDialogsTest, LengthsShowInTheUsersUnitAndComeBackInMillimetres) {
    {
        lumi_test::CMeasurementLocale metric("de_DE.UTF-8");
        CMoveResizeDialog dialog(nullptr);
        SRect rect(10, 20, 123.4, 5);
        wxString shown, unit;
        wxTEST_DIALOG(EXPECT_TRUE(dialog.editRect(0, rect)),
                      CExpectMoveResize(
                          [&](CMoveResizeDialog& d) {
                              shown = d.getField(2)->GetValue();
                              unit = d.getUnitLabel(2)->GetLabel();
                              d.getField(2)->SetValue(local("12.5"));
                          },
                          wxID_OK));
        EXPECT_EQ(shown, local("12.34"));
        EXPECT_EQ(unit, "cm");
        EXPECT_DOUBLE_EQ(rect.width, 125);
        EXPECT_DOUBLE_EQ(rect.x, 10);
    }
    {
        lumi_test::CMeasurementLocale us("en_US.UTF-8");
        CMoveResizeDialog dialog(nullptr);
        SRect rect(25.4, 0, 1, 1);
        wxString shown, unit;
        wxTEST_DIALOG(EXPECT_FALSE(dialog.editRect(0, rect)),
                      CExpectMoveResize(
                          [&](CMoveResizeDialog& d) {
                              shown = d.getField(0)->GetValue();
                              unit = d.getUnitLabel(0)->GetLabel();
                              d.getField(0)->SetValue("3");
                          },
                          wxID_CANCEL));
        EXPECT_EQ(shown, local("1.000"));
        EXPECT_EQ(unit, "inches");
        EXPECT_DOUBLE_EQ(rect.x, 25.4);  // cancelled: untouched
    }
}

TEST_P(NumberDialogsTest, PixelsAreClampedAndReadWithEitherDecimalMark) {
    CMoveResizeDialog dialog(nullptr);
    SRect rect(10.5, 1, 2, 3);
    wxString shown, unit;
    wxTEST_DIALOG(EXPECT_TRUE(dialog.editRect(1, rect)),
                  CExpectMoveResize(
                      [&](CMoveResizeDialog& d) {
                          shown = d.getField(0)->GetValue();
                          unit = d.getUnitLabel(0)->GetLabel();
                          d.getField(0)->SetValue("1000");
                          d.getField(1)->SetValue("7,25");
                          d.getField(2)->SetValue("abc");
                          d.getField(3)->SetValue("-5");
                      },
                      wxID_OK));
    EXPECT_EQ(shown, local("10.50"));
    EXPECT_EQ(unit, "Pixels");
    EXPECT_DOUBLE_EQ(rect.x, 999);
    EXPECT_DOUBLE_EQ(rect.y, 7.25);
    EXPECT_DOUBLE_EQ(rect.width, 0);
    EXPECT_DOUBLE_EQ(rect.height, 0);
}

TEST_P(NumberDialogsTest, AnotherUnitModeLeavesFieldsEmptyAndTheRectangleAlone) {
    CMoveResizeDialog dialog(nullptr);
    SRect rect(1, 2, 3, 4);
    wxString shown, unit;
    wxTEST_DIALOG(EXPECT_TRUE(dialog.editRect(2, rect)),
                  CExpectMoveResize(
                      [&](CMoveResizeDialog& d) {
                          shown = d.getField(3)->GetValue();
                          unit = d.getUnitLabel(3)->GetLabel();
                          d.getField(3)->SetValue("9");
                      },
                      wxID_OK));
    EXPECT_EQ(shown, "");
    EXPECT_EQ(unit, "$-$HeightLabel");
    EXPECT_DOUBLE_EQ(rect.height, 4);
    EXPECT_EQ(dialog.GetTitle(), "Move or Resize");
}

TEST_P(NumberDialogsTest, ScaleMarginsShowInTheirRowsAndComeBackInPlace) {
    CScaleMarginsDialog dialog(nullptr);
    SMargins margins(1.006, 2, 3, 4);  // left, top, right, bottom
    margins.topFactor = 0.5;
    wxString rows[4];
    bool helpShown = true;
    wxTEST_DIALOG(EXPECT_TRUE(dialog.editMargins(margins)),
                  CExpectScaleMargins(
                      [&](CScaleMarginsDialog& d) {
                          for (int row = 0; row < 4; ++row)
                              rows[row] = d.getField(row)->GetValue();
                          helpShown = d.FindWindow(wxID_HELP)->IsShown();
                      },
                      wxID_OK));
    EXPECT_EQ(rows[0], local("1.01"));  // Left
    EXPECT_EQ(rows[1], local("2.00"));  // Top
    EXPECT_EQ(rows[2], local("3.00"));  // Right
    EXPECT_EQ(rows[3], local("4.00"));  // Bottom
    EXPECT_FALSE(helpShown);            // no help target
    // OK without changes writes back what was shown.
    EXPECT_DOUBLE_EQ(margins.left, 1.01);
    EXPECT_DOUBLE_EQ(margins.top, 2);
    EXPECT_DOUBLE_EQ(margins.right, 3);
    EXPECT_DOUBLE_EQ(margins.bottom, 4);
    EXPECT_DOUBLE_EQ(margins.topFactor, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberDialogsTest,
                         ::testing::Values("C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"));

}  // namespace
}  // namespace graphics::components
