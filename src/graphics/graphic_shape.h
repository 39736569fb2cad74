// graphics/graphic_shape.h: the filled and outlined figure element:
// rectangle, rounded rectangle, ellipse or a free form's polygon, with a pen,
// a brush or a horizontal two-colour gradient.
#pragma once

#include <vector>

#include <wx/brush.h>
#include <wx/pen.h>

#include "graphics/element_types.h"
#include "graphics/fill.h"
#include "graphics/free_forms.h"
#include "graphics/graphic_element.h"

namespace graphics {

/// Selectable, movable and editable. Hit tests by its rotated rectangle,
/// whatever the outline.
class GRAPHICS_EXPORT CGraphicShape : public CGraphicElement {
public:
    enum ShapeType : int32_t { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, FreeForm = 3 };

    CGraphicShape();
    CGraphicShape(const SRect& rect, const wxPen& pen, const wxBrush& brush);

    /// The name, else the free form's name for free-form shapes, else the
    /// type's display text.
    wxString getDisplayName() const override;
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    /// Shares the source's free form.
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeShape; }
    wxString getCustomTypeName() const override { return wxString(); }
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    /// A "free-form" child with a name replaces the free form by a new one
    /// of that name (none when unknown).
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    int32_t getShapeType() const { return m_shapeType; }
    void setShapeType(int32_t type) { m_shapeType = type; }
    const wxPen& getPen() const { return m_pen; }
    void setPen(const wxPen& pen) { m_pen = pen; }
    const wxBrush& getBrush() const { return m_brush; }
    void setBrush(const wxBrush& brush) { m_brush = brush; }
    const SFill& getGradient() const { return m_gradient; }
    void setGradient(const SFill& gradient) { m_gradient = gradient; }
    double getCornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    peru::P<CFreeForm> getFreeForm() const { return m_freeForm; }
    void setFreeForm(CFreeForm* form) { m_freeForm = form; }
    /// The free form's points scaled to the element and moved to its
    /// centre, in document units; empty unless a free-form shape has one.
    std::vector<SPoint> getFreeFormPolygon() const;
    /// The rounded rectangle's radius in device pixels for a drawing box.
    double deviceCornerRadius(const SMatrix& matrix, double width, double height) const;
    /// Raises `peru::CCastError` when a non-null object is no shape.
    static CGraphicShape* castFrom(peru::IBase* object);

private:
    wxPen m_pen = *wxBLACK_PEN;
    wxBrush m_brush = *wxBLACK_BRUSH;
    SFill m_gradient;
    int32_t m_shapeType = Rectangle;
    double m_cornerRadius = 5.0;
    peru::P<CFreeForm> m_freeForm;
};

/// Raise `wxutil::CWXError` for types outside 0..3.
GRAPHICS_EXPORT wxString ShapeTypeToXml(int32_t type);
GRAPHICS_EXPORT wxString getShapeTypeDisplayName(int32_t type);
/// Ignoring case; unknown names raise `wxutil::CWXError`.
GRAPHICS_EXPORT int32_t ShapeTypeFromXml(const wxString& name);

}  // namespace graphics
