// The fallback merge of state settings.
#include "common/components/wx/bitmap_control_state.h"

#include <gtest/gtest.h>

#include "common/components/wx/bitmap_control_state_manager.h"
#include "common/components/wx/i_bitmap_control_base.h"
#include "support/gui_app.h"

namespace {

using namespace common::components::wx;

class CBitmapControlStateTest : public lumi_test::CGuiTest {
protected:
    wxBitmap m_ownBackground{4, 4};
    wxBitmap m_otherBackground{6, 6};
    wxBitmap m_otherIcon{3, 3};
};

TEST_F(CBitmapControlStateTest, MergeTakesOnlyWhatIsNotSet) {
    CBitmapControlState own;
    own.text = "Own";
    own.marginLeftTop = wxPoint(2, -1);
    own.iconAlignment = kIconRight;
    CBitmapControlState other;
    other.setBackground(&m_otherBackground, false);
    other.text = "Other";
    other.font = wxFont(wxFontInfo(14));
    other.colour = *wxRED;
    other.marginLeftTop = wxPoint(7, 8);
    other.marginRightBottom = wxPoint(9, 10);
    other.setIcon(&m_otherIcon, false);
    other.iconOffset = wxPoint(3, 4);
    other.iconAlignment = kIconBottom | 0x3;

    peru::P<CBitmapControlState> merged = own.mergedWith(other, false);
    EXPECT_EQ(merged->background(), &m_otherBackground);
    EXPECT_EQ(merged->text, "Own");
    EXPECT_EQ(merged->font.GetPointSize(), 14);
    EXPECT_EQ(merged->colour, *wxRED);
    EXPECT_EQ(merged->marginLeftTop, wxPoint(2, 8));
    EXPECT_EQ(merged->marginRightBottom, wxPoint(9, 10));
    EXPECT_EQ(merged->icon(), &m_otherIcon);
    EXPECT_EQ(merged->iconAlignment, uint32_t(kIconRight)) << "the icon keeps our alignment";
    EXPECT_EQ(merged->iconOffset, wxPoint(3, 4));

    own.setBackground(&m_ownBackground, false);
    own.iconAlignment = 0;
    merged = own.mergedWith(other, false);
    EXPECT_EQ(merged->background(), &m_ownBackground);
    EXPECT_EQ(merged->iconAlignment, uint32_t(kIconBottom)) << "masked with 0xf00";
}

TEST_F(CBitmapControlStateTest, TextDecidesKeepsATextlessStatePlain) {
    CBitmapControlState own;
    CBitmapControlState other;
    other.font = wxFont(wxFontInfo(14));
    other.colour = *wxRED;
    other.marginLeftTop = wxPoint(7, 8);
    other.iconOffset = wxPoint(3, 4);
    other.iconAlignment = kIconCentreVertical;

    peru::P<CBitmapControlState> merged = own.mergedWith(other, true);
    EXPECT_FALSE(merged->font.IsOk());
    EXPECT_FALSE(merged->colour.IsOk());
    EXPECT_EQ(merged->marginLeftTop, wxPoint(-1, -1));
    EXPECT_EQ(merged->iconOffset, wxPoint(-1, -1)) << "no icon, so no icon placement";
    EXPECT_EQ(merged->iconAlignment, 0u);

    other.text = "Other";
    other.setIcon(&m_otherIcon, false);
    merged = own.mergedWith(other, true);
    EXPECT_EQ(merged->font.GetPointSize(), 14);
    EXPECT_EQ(merged->marginLeftTop, wxPoint(7, 8));
    EXPECT_EQ(merged->iconOffset, wxPoint(3, 4));
    EXPECT_EQ(merged->iconAlignment, uint32_t(kIconCentreVertical));
}

TEST_F(CBitmapControlStateTest, OwnedBitmapsGoWithTheState) {
    // A bitmap the state owns is deleted when replaced; the leak checker of
    // the sanitizer pass sees the rest.
    peru::P<CBitmapControlState> state = peru::newObject<CBitmapControlState>();
    state->setBackground(new wxBitmap(2, 2), true);
    state->setBackground(new wxBitmap(3, 3), true);
    state->setIcon(new wxBitmap(2, 2), true);
    EXPECT_EQ(state->background()->GetWidth(), 3);
}

/// Three states: 0 is the base, 1 falls back to 0, 2 falls back to 1.
class CChainControl : public IBitmapControlBase {
public:
    int getStateCount() override { return 3; }
    int getCurrentState() override { return 0; }
    int getFallbackState(int state) override { return state - 1; }
    bool isBaseState(int state) override { return state < 2; }
};

TEST_F(CBitmapControlStateTest, EffectiveStateFollowsTheWholeChain) {
    CChainControl control;
    peru::P<CBitmapControlStateManager> manager =
        peru::newObject<CBitmapControlStateManager>(&control);
    EXPECT_EQ(manager->getState(3, true), nullptr);
    EXPECT_EQ(manager->getEffectiveState(-1), nullptr);
    manager->getState(0, true)->text = "base";
    manager->getState(1, true)->colour = *wxRED;
    peru::P<CBitmapControlState> effective = manager->getEffectiveState(2);
    EXPECT_EQ(effective->text, "base");
    EXPECT_EQ(effective->colour, *wxRED);
    EXPECT_EQ(manager->getState(2, false), nullptr) << "asking makes no slot";

    manager->getState(1, false)->cachedSize = wxSize(5, 5);
    manager->getState(2, true)->cachedSize = wxSize(5, 5);
    manager->invalidate(0);
    EXPECT_EQ(manager->getState(1, false)->cachedSize, wxSize(0, 0));
    EXPECT_EQ(manager->getState(2, false)->cachedSize, wxSize(5, 5)) << "falls back to 1, not 0";
}

}  // namespace
