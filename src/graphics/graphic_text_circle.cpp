/*
 * Draws a rich-text buffer as one line bent round a circle and stores which side of the ring the
 * text takes. Painting leans on the base class for the density and for moving the origin to the
 * middle of the box. The buffer is then laid out on a very wide line, and the effect DC's circle
 * mode places the characters while the buffer draws. Copying, writing and reading run the base
 * step first and then handle the circle type.
 */
#include "graphics/graphic_text_circle.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>

#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"
#include "graphics/rich_text_layout.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"

namespace graphics {
namespace {

const wxString kCircleTypeAttribute = "circle-type";
constexpr int kDrawEveryParagraph = wxRICHTEXT_DRAW_IGNORE_CACHE;
/// Wide enough that no line of a title wraps: the circle takes one line.
const wxRect kUnlimitedLine(0, 0, 10000, 10000);

}  // namespace

void CGraphicTextCircle::create(peru::P<CGraphicTextCircle>& out) {
    out = nullptr;
    out = peru::newObject<CGraphicTextCircle>();
}

void CGraphicTextCircle::paint(SPaintContext& context) {
    if (!context.dc)
        return;
    paintCircle(context);
    if (isEditorPaint(context))
        paintDecorations(context);
}

void CGraphicTextCircle::paintCircle(SPaintContext& context) {
    wxRichTextBuffer* buffer = getRichTextBuffer();
    if (!buffer)
        return;
    const SPoint size = getSize();
    const double side = std::min(size.x, size.y);
    SRect square;
    square.setCenterSize(getCenter(), SPoint(side, side));
    const wxRect box = context.matrix.transformRect(square).getPixelCover();

    const SPoint density = layoutDensity(context);
    const double fx = density.x, fy = density.y;
    // Infinite or NaN sides must be stopped here, since converting them to int below is undefined.
    if (!(fx > 0) || !(fy > 0) || !std::isfinite(side * fx) || !std::isfinite(side * fy))
        return;
    const wxRect layoutBox(0, 0, static_cast<int>(side * fx), static_cast<int>(side * fy));

    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    if (context.textHaloOnBlack) {
        dc.setHaloText(true);
        dc.setBackgroundColour(*wxBLACK);
    }
    // Layout coordinates are relative to the circle's centre; the circle
    // mode places and turns each character itself.
    if (!centreLayoutOn(dc, context, box, density))
        return;

    wxRichTextDrawingContext drawing(buffer);
    // The box size is not compared as in the base class, because the line width is constant and
    // the breaks cannot depend on the box.
    if (isLayoutDirty() || buffer->IsDirty()) {
        buffer->Invalidate(wxRICHTEXT_ALL);
        buffer->SetMargins(0);
        buffer->Layout(dc, drawing, kUnlimitedLine, kUnlimitedLine, kRichTextLayoutStyle);
        setLayoutClean();
    }
    dc.setCircleText(true, m_circleType);
    dc.setCircleCentre(SPoint(0, 0));
    // Angle 0 points right and y grows downwards, so 90 degrees are taken off to start at the top:
    // rotation 0 gives -pi/2, and rotation 90 gives 0, the right-hand side.
    dc.setCircleAngle((getRotation() - 90) * M_PI / 180.0);
    dc.setCircleRadius(layoutBox.width / 2);
    buffer->Draw(dc, drawing, buffer->GetOwnRange(), wxRichTextSelection(), wxRect(), 0,
                 kDrawEveryParagraph);
    dc.setCircleText(false, m_circleType);
    dc.SetUserScale(1, 1);
}

peru::P<CGraphicElement> CGraphicTextCircle::clone() { return cloneOf(this); }

void CGraphicTextCircle::copyFrom(peru::IBase* other) {
    CGraphicText::copyFrom(other);
    if (CGraphicTextCircle* source = peru::query<CGraphicTextCircle>(other, true))
        m_circleType = source->m_circleType;
}

void CGraphicTextCircle::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicText::writeXml(node, store);
    node->AddAttribute(kCircleTypeAttribute, CircleTypeToXml(m_circleType));
}

void CGraphicTextCircle::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicText::readXml(node, store);
    // A node without the attribute leaves the current type unchanged.
    const wxString type = node->GetAttribute(kCircleTypeAttribute);
    if (!type.empty())
        m_circleType = CircleTypeFromXml(type);
}

}  // namespace graphics
