// Lengths in the user's unit under real locales (measurement from the
// environment, decimal point from the C library), device pens and the
// arrange texts.
#include "graphics/units.h"

#include <iterator>
#include <memory>

#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/document_fixture.h"
#include "graphics/effect_dc.h"
#include "peru/wxutil/wx_error.h"
#include "support/measurement_locale.h"
#include "support/numeric_locale.h"
#include "support/wx_string_printer.h"

namespace graphics::test {
namespace {

// Checks number and length formatting, the controls that show and read lengths, device pens and
// the arrange texts. The text control and label are built anew for each test and carry a value in
// and out: the code under test fills them, or the test types into the control and has it read
// back. The number and length tests install locale objects that hold for their scope, so the order
// in which these are created decides which decimal point and unit apply.
class UnitsTest : public CDocumentTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "units");
        m_control = new wxTextCtrl(m_frame, wxID_ANY);
        m_label = new wxStaticText(m_frame, wxID_ANY, "");
    }
    // The control and the label are children of the frame and go with it, so they must not be
    // deleted here.
    void TearDown() override { m_frame->Destroy(); }

    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_control = nullptr;
    wxStaticText* m_label = nullptr;
};

TEST_F(UnitsTest, NumbersTakeTheCurrentDecimalPoint) {
    // A width above the digits pads on the left: 3.14159 at width 6 becomes three spaces and
    // "3.1". Width 0 sets the precision aside, so 2.5 prints six decimals although 3 is passed.
    struct Case {
        double value;
        int width, precision;
        const char* dot;
        const char* comma;
    } cases[] = {
        {2.5, 1, 2, "2.50", "2,50"},
        {2.5, 0, 3, "2.500000", "2,500000"},
        {3.14159, 6, 1, "   3.1", "   3,1"},
        {-0.125, 1, 2, "-0.12", "-0,12"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        lumi_test::CNumericLocale c("C");
        EXPECT_EQ(formatNumber(cases[i].value, cases[i].width, cases[i].precision), cases[i].dot)
            << i;
        lumi_test::CNumericLocale german("de_DE.UTF-8");
        // Without the German locale in effect the comma expected below would prove nothing, so the
        // test stops here.
        ASSERT_TRUE(german.active);
        EXPECT_EQ(formatNumber(cases[i].value, cases[i].width, cases[i].precision),
                  cases[i].comma)
            << i;
    }
}

TEST_F(UnitsTest, LengthsFollowTheMeasurementSystem) {
    // Keeps the decimal point a dot for all rows, so that the unit is the only thing the
    // measurement locale changes; the German row therefore reads "2.5 cm".
    lumi_test::CNumericLocale c("C");
    struct Case {
        const char* locale;
        double millimetres;
        // The precision of 2 is adapted to the unit: one decimal in centimetres, three in inches,
        // two in millimetres.
        const char* shortText;  // width 1, precision 2, with the unit
        const char* control;    // setLengthToControl
        const char* longName;
        const char* typed;
        double typedMillimetres;
    } cases[] = {
        {"de_DE.UTF-8", 25, "2.5 cm", "2.50", "cm", "2.5", 25},
        {"en_US.UTF-8", 25.4, "1.000 \"", "1.000", "inches", "1", 25.4},
        {"xx_NOWHERE.UTF-8", 25, "25.00 mm", "25.00", "mm", "7", 7},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        lumi_test::CMeasurementLocale locale(cases[i].locale);
        EXPECT_EQ(formatLength(cases[i].millimetres, 1, 2, true), cases[i].shortText) << i;
        setLengthToControl(cases[i].millimetres, m_control, m_label);
        EXPECT_EQ(m_control->GetValue(), cases[i].control) << i;
        EXPECT_EQ(m_label->GetLabel(), cases[i].longName) << i;
        m_control->SetValue(cases[i].typed);
        // The bounds -1 and -1 switch the limiting off: 2.5 typed in centimetres comes back as 25
        // mm.
        EXPECT_DOUBLE_EQ(getLengthFromControl(m_control, -1, -1), cases[i].typedMillimetres) << i;
    }
    lumi_test::CMeasurementLocale us("en_US.UTF-8");
    // The bounds hold the number typed, in the unit shown; what does not
    // parse is 0.
    m_control->SetValue("5");
    // 5 inches are cut to 3 first and converted afterwards, which gives 76.2 mm.
    EXPECT_DOUBLE_EQ(getLengthFromControl(m_control, 0, 3), 3 * 25.4);
    m_control->SetValue("five");
    EXPECT_EQ(getDoubleFromControl(m_control, -1, -1), 0);
    setPixelsToControl(12, m_control, m_label);
    EXPECT_EQ(m_control->GetValue(), "12.00");
    EXPECT_EQ(m_label->GetLabel(), "Pixels");
}

TEST_F(UnitsTest, DevicePensAreMillimetresAtTheDevicesResolution) {
    wxBitmap bitmap(10, 10, 32);
    CEffectDC dc(bitmap);
    // The widths below rest on this density: 1 mm is 96 / 25.4 = 3.78 pixels and 10 mm are 37.8,
    // rounded to 4 and 38.
    ASSERT_EQ(dc.GetPPI().x, 96);
    const wxPen red(*wxRED, 7, wxPENSTYLE_SHORT_DASH);
    const wxPen one = makeDevicePen(dc, red, 1);
    EXPECT_EQ(one.GetWidth(), 4);  // 3.78 rounded
    EXPECT_EQ(one.GetColour(), *wxRED);
    EXPECT_EQ(one.GetStyle(), wxPENSTYLE_SHORT_DASH);
    EXPECT_EQ(makeDevicePen(dc, red, 0.00005).GetWidth(), 7) << "about 0 keeps the pen";
    EXPECT_EQ(makeDevicePen(dc, red, 10).GetWidth(), 38);
}

TEST_F(UnitsTest, ArrangeTexts) {
    const char* texts[] = {"Center", "Center (Vertical)", "Center (Horizontal)",
                           "Fit to", "Fit to (Vertical)", "Fit to (Horizontal)"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ArrangeTypeToStr(i), texts[i]) << i;
    for (int bad : {-1, 6}) {
        try {
            ArrangeTypeToStr(bad);
            ADD_FAILURE() << bad;
        } catch (const wxutil::CWXError& error) {
            EXPECT_EQ(error.getMessage(), "ArrangeTypeToStr. Unknwown arrange type:");
        }
    }
}

}  // namespace
}  // namespace graphics::test
