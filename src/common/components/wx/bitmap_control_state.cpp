// common/components/wx/bitmap_control_state.cpp
#include "common/components/wx/bitmap_control_state.h"

namespace common::components::wx {

// Holds one state's settings and fills its gaps from another state. Both bitmap setters go through
// one helper that deletes an owned bitmap only when a different pointer replaces it, so setting
// the same pointer again merely changes the ownership flag. Merging builds a new state that
// borrows its bitmaps, so whoever owns them must outlive the merged state's use.
static void replaceBitmap(wxBitmap*& slot, bool& owned, wxBitmap* bitmap, bool takeOwnership) {
    if (owned && slot != bitmap)
        delete slot;
    slot = bitmap;
    owned = takeOwnership;
}

// Zero counts as set: own 0 with other 5 gives 0, while own -1 gives 5.
static int completedComponent(int own, int other) { return own < 0 ? other : own; }

CBitmapControlState::CBitmapControlState() = default;

CBitmapControlState::~CBitmapControlState() {
    // Setting null deletes an owned bitmap and leaves a borrowed one alone.
    setBackground(nullptr, false);
    setIcon(nullptr, false);
}

void CBitmapControlState::setBackground(wxBitmap* bitmap, bool owned) {
    replaceBitmap(m_background, m_ownsBackground, bitmap, owned);
}

void CBitmapControlState::setIcon(wxBitmap* bitmap, bool owned) {
    replaceBitmap(m_icon, m_ownsIcon, bitmap, owned);
}

peru::P<CBitmapControlState> CBitmapControlState::mergedWith(const CBitmapControlState& other,
                                                             bool textDecides) const {
    peru::P<CBitmapControlState> merged = peru::newObject<CBitmapControlState>();
    merged->text = text;
    merged->font = font;
    merged->colour = colour;
    merged->marginLeftTop = marginLeftTop;
    merged->marginRightBottom = marginRightBottom;
    merged->iconOffset = iconOffset;
    merged->iconAlignment = iconAlignment;
    merged->setBackground(m_background ? m_background : other.m_background, false);
    if (merged->text.empty())
        merged->text = other.text;
    // Tested after the text was completed, so text taken from the other state also brings its
    // font, colour and margins.
    if (!textDecides || !merged->text.empty()) {
        if (!merged->font.IsOk())
            merged->font = other.font;
        if (!merged->colour.IsOk())
            merged->colour = other.colour;
        merged->marginLeftTop.x = completedComponent(marginLeftTop.x, other.marginLeftTop.x);
        merged->marginLeftTop.y = completedComponent(marginLeftTop.y, other.marginLeftTop.y);
        merged->marginRightBottom.x =
            completedComponent(marginRightBottom.x, other.marginRightBottom.x);
        merged->marginRightBottom.y =
            completedComponent(marginRightBottom.y, other.marginRightBottom.y);
    }
    // An icon taken from the other state keeps this state's alignment.
    merged->setIcon(m_icon ? m_icon : other.m_icon, false);
    // Looks at the merged icon, so a borrowed icon brings its offset too.
    if (!textDecides || merged->m_icon) {
        merged->iconOffset.x = completedComponent(iconOffset.x, other.iconOffset.x);
        merged->iconOffset.y = completedComponent(iconOffset.y, other.iconOffset.y);
        if (merged->iconAlignment == 0)
            merged->iconAlignment = other.iconAlignment & kIconAlignmentMask;
    }
    return merged;
}

}  // namespace common::components::wx
