// graphics/paint_matrix_dc.cpp
#include "graphics/paint_matrix_dc.h"

#include <cmath>

#include <wx/dc.h>

#include "graphics/graphic_base.h"
#include "graphics/matrix_stack.h"

namespace graphics {

CPaintMatrixDC::CPaintMatrixDC(wxDC* dc, const SMatrix& matrix) : m_matrix(matrix), m_dc(dc) {}

void CPaintMatrixDC::drawLine(double x1, double y1, double x2, double y2) {
    const SPoint from = m_matrix.transformPoint(SPoint(x1, y1));
    const SPoint to = m_matrix.transformPoint(SPoint(x2, y2));
    // Floor and not a plain cast, which truncates toward zero: -0.5 must go to -1, or the pixels
    // on both sides of the origin would fall together.
    m_dc->DrawLine(static_cast<wxCoord>(std::floor(from.x)), static_cast<wxCoord>(std::floor(from.y)),
                   static_cast<wxCoord>(std::floor(to.x)), static_cast<wxCoord>(std::floor(to.y)));
}

void CPaintMatrixDC::setPen(const wxPen& pen) { m_dc->SetPen(pen); }

void CPaintMatrixDC::setBrush(const wxBrush& brush) { m_dc->SetBrush(brush); }

namespace {

// With no rotation, isMirror(1) set, pivot centre (10, 10) and place centre (50, 50), the point
// (20, 10) becomes (10, 0), then (-10, 0), then (40, 50), which parent maps to the device.
SMatrix elementMapping(const SMatrix& parent, const CGraphicBase& element, const SRect& place,
                       const SRect& pivot) {
    // Each push acts before the earlier ones: the last pushed moves the
    // pivot first.
    CMatrixStack stack;
    stack.pushTransform(parent);
    stack.pushTransform(SMatrix::makeTranslationTo(place.getCenter()));
    stack.pushTransform(SMatrix::makeRotation(element.getRotation() * M_PI / 180.0));
    // Flag 1 flips x and flag 0 flips y. Pushed after the rotation, the mirror acts before it,
    // along the element's own axes.
    stack.pushTransform(SMatrix::makeScale(element.isMirror(1) ? -1 : 1, element.isMirror(0) ? -1 : 1));
    const SPoint centre = pivot.getCenter();
    stack.pushTransform(SMatrix::makeTranslation(-centre.x, -centre.y));
    return stack.getCurrent();
}

}  // namespace

// The matrix is computed once here; later changes to the element do not reach it.
CPaintToDC::CPaintToDC(wxDC* dc, const SMatrix& parent, const CGraphicBase& element,
                       const SRect& place, const SRect& pivot)
    : CPaintMatrixDC(dc, elementMapping(parent, element, place, pivot)) {}

}  // namespace graphics
