// The skinned button's states, drawing, text layout and sizes, rendered into
// memory and read back pixel by pixel.
#include "common/components/wx/bitmap_button.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "button_pictures.h"
#include "peru/exception.h"
#include "support/gui_app.h"

namespace {

using namespace common::components::wx;
using namespace common_wx_test;

constexpr int kWidth = 60;
constexpr int kHeight = 30;

class CBitmapButtonTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "buttons");
        m_button = new CBitmapButton(m_frame, wxID_ANY, "");
        m_button->SetBackgroundColour(*wxWHITE);
        m_button->SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    }
    void TearDown() override { m_frame->Destroy(); }

    wxImage drawCurrent(int width = kWidth, int height = kHeight) {
        return renderToImage(width, height,
                             [&](wxDC& dc) { m_button->drawCurrentState(dc, width, height); });
    }
    wxImage drawEffective(int state) {
        return renderToImage(kWidth, kHeight, [&](wxDC& dc) {
            m_button->drawState(dc, kWidth, kHeight,
                                m_button->getStateManager()->getEffectiveState(state).get());
        });
    }
    void setBackground(int state, const wxColour& colour) {
        m_button->setStateBackground(state, new wxBitmap(solidBitmap(kWidth, kHeight, colour)),
                                     true);
    }

    wxFrame* m_frame = nullptr;
    CBitmapButton* m_button = nullptr;
};

TEST_F(CBitmapButtonTest, StatesWithoutSettingsPaintLikeNormal) {
    m_button->setStateBackground(0, new wxBitmap(gradientBitmap(kWidth, kHeight)), true);
    m_button->setStateIcon(0, solidBitmap(6, 4, *wxBLUE), wxPoint(2, 3), 0);
    m_button->setStateText(0, "Go");
    const wxImage normal = drawEffective(kButtonNormal);
    for (int state : {kButtonHover, kButtonFocused, kButtonPressed, kButtonDisabled})
        EXPECT_TRUE(sameImages(drawEffective(state), normal)) << "state " << state;
}

TEST_F(CBitmapButtonTest, PressedBeatsDisabledBeatsHover) {
    setBackground(kButtonNormal, *wxRED);
    setBackground(kButtonHover, *wxGREEN);
    setBackground(kButtonPressed, *wxBLUE);
    setBackground(kButtonDisabled, *wxLIGHT_GREY);
    struct SCase {
        bool pressed, inside, enabled;
        int state;
        wxColour colour;
    } cases[] = {
        {false, false, true, kButtonNormal, *wxRED},
        {false, true, true, kButtonHover, *wxGREEN},
        {false, true, false, kButtonDisabled, *wxLIGHT_GREY},
        {true, true, false, kButtonPressed, *wxBLUE},
        {true, true, true, kButtonPressed, *wxBLUE},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        m_button->Enable(cases[i].enabled);
        m_button->setMouseStateForTesting(cases[i].pressed, cases[i].inside);
        EXPECT_EQ(m_button->getCurrentState(), cases[i].state) << "case " << i;
        EXPECT_TRUE(hasColour(drawCurrent(), kWidth / 2, kHeight / 2, cases[i].colour))
            << "case " << i;
    }
}

TEST_F(CBitmapButtonTest, IconAlignmentAndOffsetPlaceTheIcon) {
    setBackground(0, *wxWHITE);
    const wxColour iconColour(10, 20, 200);
    struct SCase {
        uint32_t alignment;
        wxPoint offset;
        wxPoint expected;
    } cases[] = {
        {0, {3, 5}, {3, 5}},
        {0, {-1, -7}, {0, 0}},
        {kIconCentreHorizontal, {3, 5}, {(kWidth - 6) / 2, 5}},
        {kIconRight, {3, 5}, {kWidth - 3 - 6, 5}},
        {kIconBottom, {3, 5}, {3, kHeight - 5 - 4}},
        {kIconCentreVertical, {3, 5}, {3, (kHeight - 4) / 2}},
        {kIconRight | kIconBottom, {1, 2}, {kWidth - 1 - 6, kHeight - 2 - 4}},
        {kIconCentreHorizontal | kIconCentreVertical | 0x1000,
         {9, 9},
         {(kWidth - 6) / 2, (kHeight - 4) / 2}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        m_button->setStateIcon(0, solidBitmap(6, 4, iconColour), cases[i].offset,
                               cases[i].alignment);
        const wxImage image = drawCurrent();
        EXPECT_EQ(
            firstPixel(image, [&](int x, int y) { return hasColour(image, x, y, iconColour); }),
            cases[i].expected)
            << "case " << i;
    }
}

TEST_F(CBitmapButtonTest, TextBesideTheIconMovesTheMargin) {
    setBackground(0, *wxWHITE);
    m_button->setStateText(0, "IIII");
    m_button->setStateTextMargins(0, wxPoint(4, 0), wxPoint(0, 0));
    m_button->setStateIcon(0, solidBitmap(6, 4, *wxBLUE), wxPoint(2, 0), 0);
    const int alone = leftmostDarkColumn(drawCurrent());
    m_button->setTextBesideIcon(true);
    EXPECT_EQ(leftmostDarkColumn(drawCurrent()), alone + 6 + 2);

    m_button->setStateIconAlignment(0, kIconRight);
    EXPECT_EQ(leftmostDarkColumn(drawCurrent()), alone) << "a right icon widens the right margin";
}

TEST_F(CBitmapButtonTest, LongWordsStayWholeAndTwoWordsWrap) {
    setBackground(0, *wxWHITE);
    m_button->setStateText(0, "Extraordinarily");
    EXPECT_EQ(darkRowBands(drawCurrent(40, 40)), 1);
    m_button->setStateText(0, "Open Folder");
    EXPECT_EQ(darkRowBands(drawCurrent(60, 40)), 2);
    EXPECT_EQ(darkRowBands(drawCurrent(200, 40)), 1);
}

TEST_F(CBitmapButtonTest, MnemonicUnderlinesItsCharacterOnly) {
    setBackground(0, *wxWHITE);
    m_button->setStateText(0, "Cancel");
    const wxImage plain = drawCurrent(100, kHeight);
    m_button->setStateText(0, "&Cancel");
    const wxImage marked = drawCurrent(100, kHeight);
    wxMemoryDC measure;
    measure.SetFont(m_button->GetFont());
    const int cWidth = measure.GetTextExtent("C").x;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 100; ++x)
            if (isDark(marked, x, y) != isDark(plain, x, y)) {
                ++differing;
                EXPECT_LE(x, cWidth + 1) << "only under the C, not at " << x << "," << y;
            }
    EXPECT_GT(differing, cWidth / 2) << "an underline was drawn";
}

TEST_F(CBitmapButtonTest, BadStatesRaiseAndEmptyOnesDrawNothing) {
    try {
        drawEffective(0);
        FAIL() << "drew without a background bitmap";
    } catch (const peru::CError& error) {
        EXPECT_EQ(error.getText(), peru::String(u"No state bitmap available"));
    }
    m_button->setBackgroundRequired(false);
    EXPECT_TRUE(sameImages(drawCurrent(), renderToImage(kWidth, kHeight, [](wxDC&) {})))
        << "an empty label on a white button";
    setBackground(0, *wxRED);
    EXPECT_NO_THROW(drawCurrent(0, 0));
}

/// A control whose current state lies beyond its states.
class COutOfRangeButton : public CBitmapButton {
public:
    using CBitmapButton::CBitmapButton;
    int getCurrentState() override { return 7; }
};

TEST_F(CBitmapButtonTest, CurrentStateBeyondTheStatesRaises) {
    auto* button = new COutOfRangeButton(m_frame, wxID_ANY, "x");
    button->setStateText(0, "x");
    wxBitmap target(10, 10);
    wxMemoryDC dc(target);
    try {
        button->drawCurrentState(dc, 10, 10);
        FAIL() << "drew a state that does not exist";
    } catch (const peru::CError& error) {
        EXPECT_EQ(error.getText(), peru::String(u"No state data available"));
    }
}

TEST_F(CBitmapButtonTest, NormalBackgroundSizesTheButton) {
    m_button->setStateBackground(0, new wxBitmap(solidBitmap(123, 37, *wxRED)), true);
    EXPECT_EQ(m_button->GetSize(), wxSize(123, 37));
    m_button->setAutoSizeFromBackground(false);
    m_button->setStateBackground(0, new wxBitmap(solidBitmap(50, 20, *wxRED)), true);
    EXPECT_EQ(m_button->GetSize(), wxSize(123, 37));
}

TEST_F(CBitmapButtonTest, StateSizeFollowsTheTextRule) {
    const wxFont font(wxFontInfo(12).FaceName("DejaVu Sans"));
    m_button->setStateText(1, "Hello there");
    m_button->setStateFont(1, font);
    m_button->setStateTextMargins(1, wxPoint(2, 3), wxPoint(4, 5));
    wxBitmap pixel(1, 1);
    wxMemoryDC measure(pixel);
    measure.SetFont(font);
    wxCoord w = 0, h = 0;
    measure.GetMultiLineTextExtent("Hello there", &w, &h);
    EXPECT_EQ(m_button->computeStateSize(1, 0, 0), wxSize(w + 6, (h * 11 + 88) / 10 + 8));
    m_button->setStateIcon(1, solidBitmap(10, 90, *wxBLUE), wxPoint(0, 7), 0);
    EXPECT_EQ(m_button->computeStateSize(1, 0, 0).y, 97) << "at least the icon with its offset";
}

TEST_F(CBitmapButtonTest, BestSizeIsMeasuredOnceUntilASettingChanges) {
    m_button->setStateText(0, "Measure me");
    const int before = m_button->getBestSizeComputationsForTesting();
    const wxSize best = m_button->GetBestSize();
    EXPECT_EQ(m_button->GetBestSize(), best);
    m_button->InvalidateBestSize();
    EXPECT_EQ(m_button->GetBestSize(), best);
    EXPECT_EQ(m_button->getBestSizeComputationsForTesting(), before + 1);
    m_button->setStateText(kButtonHover, "A much longer hover text");
    EXPECT_GT(m_button->GetBestSize().x, best.x);
    EXPECT_EQ(m_button->getBestSizeComputationsForTesting(), before + 2);
}

}  // namespace
