// graphics/paint_matrix_dc.h: a DC paired with the matrix that maps an
// element's own unrotated coordinates to device pixels, so that grids and
// frames drawn in element units turn and mirror with the element.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include "graphics/matrix.h"
#include "peru/object.h"
#include "graphics_export.h"

class wxDC;

namespace graphics {

class CGraphicBase;

/// Borrows the DC; lives for one paint. Main thread only.
class GRAPHICS_EXPORT CPaintMatrixDC : public peru::CObject {
public:
    CPaintMatrixDC(wxDC* dc, const SMatrix& matrix);

    SMatrix getMatrix() const { return m_matrix; }
    /// Both end points mapped and rounded down to whole pixels.
    void drawLine(double x1, double y1, double x2, double y2);
    /// Through the DC, so an effect DC's mask and greyscale modes apply.
    void setPen(const wxPen& pen);
    void setBrush(const wxBrush& brush);

protected:
    SMatrix m_matrix;
    wxDC* m_dc;
};

/// The mapping of one element: the pivot's centre goes to the origin, the
/// element's mirror flags and rotation apply, the origin goes to the centre
/// of `place`, and `parent` maps the result to the device.
class GRAPHICS_EXPORT CPaintToDC : public CPaintMatrixDC {
public:
    CPaintToDC(wxDC* dc, const SMatrix& parent, const CGraphicBase& element, const SRect& place,
               const SRect& pivot);
};

}  // namespace graphics
