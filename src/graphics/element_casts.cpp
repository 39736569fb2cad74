/*
 * Turns peru::IBase pointers into the concrete graphic element classes, creates two kinds of
 * element and answers small questions about line angles and number formats. The free cast
 * functions go through peru::query and pass on the caller's choice of a deep search, while most
 * castFrom members use peru::cast instead. The functions keep no state between calls.
 */
#include "graphics/element_casts.h"

#include <cmath>

#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/simple_figures.h"
#include "graphics/small_elements.h"
#include "peru/cast.h"
#include "peru/win32/os/measurement_system.h"
#include "peru/wxutil/number_texts.h"

namespace graphics {

CGraphicElement* toGraphicElement(peru::IBase* o, bool deep) {
    return peru::query<CGraphicElement>(o, deep);
}
CGraphicMirror* toGraphicMirror(peru::IBase* o, bool deep) {
    return peru::query<CGraphicMirror>(o, deep);
}
CGraphicLine* toGraphicLine(peru::IBase* o, bool deep) {
    return peru::query<CGraphicLine>(o, deep);
}
CGraphicRectangle* toGraphicRectangle(peru::IBase* o, bool deep) {
    return peru::query<CGraphicRectangle>(o, deep);
}
CGraphicShape* toGraphicShape(peru::IBase* o, bool deep) {
    return peru::query<CGraphicShape>(o, deep);
}
CGraphicCircle* toGraphicCircle(peru::IBase* o, bool deep) {
    return peru::query<CGraphicCircle>(o, deep);
}
CGraphicStateButton* toGraphicStateButton(peru::IBase* o, bool deep) {
    return peru::query<CGraphicStateButton>(o, deep);
}
CGraphicTable* toGraphicTable(peru::IBase* o, bool deep) {
    return peru::query<CGraphicTable>(o, deep);
}
CGraphicTextCircle* toGraphicTextCircle(peru::IBase* o, bool deep) {
    return peru::query<CGraphicTextCircle>(o, deep);
}
CGraphicImage* findGraphicImage(peru::IBase* o, bool descend) {
    return peru::query<CGraphicImage>(o, descend);
}

// Wraps the plain pointer in a P, for callers that want to hold the element by reference.
peru::P<CGraphicText> toGraphicTextRef(peru::IBase* o) { return toGraphicText(o); }

CGraphicElement* CGraphicElement::castFrom(peru::IBase* o) {
    return peru::cast<CGraphicElement>(o);
}
CGraphicMirror* CGraphicMirror::castFrom(peru::IBase* o) { return peru::cast<CGraphicMirror>(o); }
CGraphicShape* CGraphicShape::castFrom(peru::IBase* o) { return peru::cast<CGraphicShape>(o); }
CGraphicCircle* CGraphicCircle::castFrom(peru::IBase* o) { return peru::cast<CGraphicCircle>(o); }
// Unlike the strict casts above, a searching cast: the editor asks it of every
// text to tell circular ones apart, so a plain text answers null.
CGraphicTextCircle* CGraphicTextCircle::castFrom(peru::IBase* o) {
    return toGraphicTextCircle(o, true);
}

void CGraphicDocumentMask::create(peru::P<CGraphicDocumentMask>& out) {
    // Lets go of the element `out` held before the new one is made, so this reference does not
    // keep both alive at once.
    out = nullptr;
    out = peru::newObject<CGraphicDocumentMask>();
}

void CGraphicRectangle::create(peru::P<CGraphicRectangle>& out, const SRect& rect, const wxPen& pen,
                               const wxBrush& brush) {
    // The old rectangle may be destroyed here, so `rect`, `pen` and `brush` must not refer to
    // members of the object that `out` still holds.
    out = nullptr;
    out = peru::newObject<CGraphicRectangle>(rect, pen, brush);
}

double lineAngle(const SPoint& from, const SPoint& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Coinciding points would divide zero by zero below and give NaN.
    if (length == 0)
        return 0;  // no direction
    // The arc cosine covers only half a turn, from 0 to π, so the y order decides the other half.
    // From (0, 0) to (0, -1) it gives π/2, which is negated and then raised by a full turn to
    // 3π/2.
    double angle = std::acos(dx / length);
    if (from.y > to.y)
        angle = -angle;
    while (angle < 0)
        angle += 2 * M_PI;
    return angle;
}

bool isRightAngle(double degrees) {
    // Infinity and NaN have no remainder, and converting NaN to an integer is undefined.
    if (!std::isfinite(degrees))
        return false;
    // The remainder keeps the number small enough for the integer conversion, and the fraction is
    // dropped. Zero, -90 and 450 count as right angles, and so does 90.7, but 89.9 becomes 89 and
    // does not.
    return static_cast<long long>(std::trunc(std::fmod(degrees, 360.0))) % 90 == 0;
}

int getMeasurementSystem() { return peru::win32::os::getMeasurementSystem(); }

wxString getDecimalPoint() { return wxutil::getDecimalSeparator(); }

}  // namespace graphics
