// med/effects/ken_burns_dialog_editor.cpp: the Ken Burns dialog's embedded editor
// (screen buttons, nested hit test) and its window elements.
#include "med/effects/ken_burns_dialog.h"

#include <algorithm>

#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/fill.h"
#include "graphics/paint_context.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// The style bits of the canvas the dialog does without.
constexpr uint32_t kClearedViewStyle = (1u << 15) | (1u << 19) | (1u << 22);
// Screen button anchors: top-left, top-right, bottom-right.
constexpr int32_t kAnchorTopLeft = 4;
constexpr int32_t kAnchorTopRight = 6;
constexpr int32_t kAnchorBottomRight = 10;
constexpr int kButtonInset = 4;

// The left and top edges belong to the rectangle, the right and bottom ones do not: with x 10 and
// width 5, a point at 10 is inside and one at 15 is outside.
bool containsPoint(const graphics::SRect& rect, const graphics::SPoint& point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.width &&
           point.y < rect.y + rect.height;
}

// Edges may coincide, so two equal rectangles contain each other, and the order of the tests in
// hitTest then decides.
bool containsRect(const graphics::SRect& outer, const graphics::SRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// With a positive aspect the requested height is ignored. For aspect 16/9, minimum (100, 90) and a
// request of width 120, the height would be 67.5, below 90, so the width becomes 160 and the
// height 90.
void CKenBurnsDialog::CKenBurnsElement::setSize(const graphics::SPoint& size) {
    // The height follows the width; the minimum applies to both.
    double width = std::max(size.x, m_minimum.x);
    // A height that is too small is cured by widening; raising the height alone would break the
    // aspect.
    if (m_aspect > 0 && width / m_aspect < m_minimum.y)
        width = m_minimum.y * m_aspect;
    graphics::CGraphicElement::setSize(
        {width, m_aspect > 0 ? width / m_aspect : std::max(size.y, m_minimum.y)});
}

CKenBurnsDialog::CKenBurnsEditor::CKenBurnsEditor(wxWindow* parent, CKenBurnsDialog& dialog,
                                                  CSkinManager& skins)
    : graphics::components::CEditor(parent, wxID_ANY), m_dialog(dialog) {
    setLocked(false);
    setBackground(graphics::SFill(skins.getColour(9), skins.getColour(10), 1));
    clearStyle(kClearedViewStyle);
    peru::P<graphics::components::CGraphicScreenControls> controls =
        graphics::components::CGraphicScreenControls::create();
    struct SButton {
        int id;
        const char16_t* key;
        const char16_t* english;
        int32_t anchor;
    };
    // Each row becomes one button; the anchor value also decides the signs of its offsets in the
    // loop below.
    const SButton buttons[] = {
        {kSwapId, u"med.CKenBurnsDialog.switchfromto", u"Swap start and end rectangles",
         kAnchorTopLeft},
        {kSameSizeId, u"med.CKenBurnsDialog.makesamesize", u"Make rectangles same size",
         kAnchorTopRight},
        {kAddTemplateId, u"med.CKenBurnsDialog.addtotemplate", u"Add to templates",
         kAnchorBottomRight},
    };
    for (const SButton& face : buttons) {
        auto button = peru::newObject<graphics::components::CGraphicScreenButton>(&dialog,
                                                                                 face.id, 0);
        button->setLabel(wxutil::localizeWx(face.key, face.english));
        // The size must be fitted before it is read, because the offsets of right and bottom
        // anchored buttons depend on it.
        button->fitSize(&dialog, 0, 0);
        button->setAnchor(face.anchor);
        const graphics::SPoint size = button->getSize();
        // Bit 2 of the anchor means right and bit 8 means bottom, where the offset is negative and
        // includes the button's own size. Anchor 6 with a button 80 wide gives x = -84 and y = 4,
        // a gap of 4 on both sides.
        const double x = (face.anchor & 2) ? -size.x - kButtonInset : kButtonInset;
        const double y = (face.anchor & 8) ? -size.y - kButtonInset : kButtonInset;
        button->setTopLeft(graphics::SPoint(x, y));
        controls->add(button.get());
    }
    addElementControl(kScreenButtonLayerId, controls.get(), false);
    showCaption(false);
}

peru::P<graphics::CGraphicBase> CKenBurnsDialog::CKenBurnsEditor::hitTest(
    int x, int y, graphics::SPaintContext& context, int flags) {
    const peru::P<CInitDocumentResult>& start = m_dialog.getStartResult();
    const peru::P<CInitDocumentResult>& end = m_dialog.getEndResult();
    // Either result can still be null when a hit test arrives; the ordinary test then answers
    // alone.
    if (start && end) {
        // The mouse position is in window pixels but the elements lie in document units, so it is
        // converted before comparing.
        const graphics::SPoint point = windowToDocument(graphics::SPoint(x, y));
        const graphics::SRect startRect = start->getElement()->getBoundingRect();
        const graphics::SRect endRect = end->getElement()->getBoundingRect();
        const bool inStart = containsPoint(startRect, point);
        const bool inEnd = containsPoint(endRect, point);
        // The inner window wins only where the point is really inside it. When both rectangles are
        // equal, End is answered because it is tested first.
        if (inEnd && containsRect(startRect, endRect))
            return peru::P<graphics::CGraphicBase>(end->getElement().get());
        if (inStart && containsRect(endRect, startRect))
            return peru::P<graphics::CGraphicBase>(start->getElement().get());
    }
    // Windows that lie apart or overlap only in part, and points outside the nested one, get the
    // editor's normal order.
    return graphics::components::CEditor::hitTest(x, y, context, flags);
}

}  // namespace med
