/*
 * Draws a figure through a graphics context and converts its settings to and from XML. Painting
 * works out an unrotated device box, puts rotation and mirroring into the context's transform,
 * chooses gradient or brush, and then draws the outline for the shape type. Free forms take their
 * outline from the point elements of a separate document, which both painting and
 * getFreeFormPolygon scale to the element. One table of type names serves the XML functions and
 * the display text, and its order must match the ShapeType values.
 */
#include "graphics/graphic_shape.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/element_casts.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// The xml name is what files hold; key and text go to localizeWx for the display name.
struct SShapeTypeName {
    const char* xml;
    const char* key;
    const char* text;
};

// Indexed directly by the shape type, so a new type needs its row at the matching position, and
// the bounds in shapeTypeName and ShapeTypeFromXml must grow with it.
constexpr SShapeTypeName kShapeTypes[] = {
    {"rectangle", "CGraphicShape.ShapeType.Rectangle", "Rectangle"},
    {"rounded-rectangle", "CGraphicShape.ShapeType.RoundedRectangle", "Rounded Rectangle"},
    {"ellipse", "CGraphicShape.ShapeType.Ellipse", "Ellipse"},
    {"free-form", "CGraphicShape.ShapeType.FreeForm", "Free form"},
};

// The range check comes before the table access because setShapeType stores any number unchecked.
const SShapeTypeName& shapeTypeName(int32_t type) {
    if (type < 0 || type > 3)
        throw wxutil::CWXError("ShapeTypeToXml. Unknwown type");
    return kShapeTypes[type];
}

/// The centres of the point elements (type 7) of a free form, in order.
std::vector<SPoint> pointsOf(CGraphicDocument& document) {
    std::vector<SPoint> points;
    for (int i = 0; i < document.getCount(); ++i) {
        peru::P<CGraphicElement> element = document.getElement(i);
        if (element->getType() == kTypePoint)
            points.push_back(element->getCenter());
    }
    return points;
}

}  // namespace

wxString ShapeTypeToXml(int32_t type) { return shapeTypeName(type).xml; }

wxString getShapeTypeDisplayName(int32_t type) {
    const SShapeTypeName& name = shapeTypeName(type);
    return wxutil::localizeWx(name.key, name.text);
}

// Case is ignored, so "ELLIPSE" gives 2, the row's index in the table.
int32_t ShapeTypeFromXml(const wxString& name) {
    for (int32_t type = 0; type < 4; ++type)
        if (name.IsSameAs(kShapeTypes[type].xml, false))
            return type;
    throw wxutil::CWXError("ShapeTypeFromXml. Unknwown type:" + name);
}

CGraphicShape::CGraphicShape() {
    addStateFlags(kStateSelectable | kStateEditable);
    // Unset colours would be written as transparent black anyway; setting
    // them keeps the toolkit from asserting on invalid colours.
    m_gradient.startColour = m_gradient.endColour = wxColour(0, 0, 0, 0);
}

// Delegating first sets the state flags and gradient colours. Elements are placed by their centre,
// so a rect with x 10 and width 40 gets centre x 30.
CGraphicShape::CGraphicShape(const SRect& rect, const wxPen& pen, const wxBrush& brush)
    : CGraphicShape() {
    setSize(SPoint(rect.width, rect.height));
    setCenter(SPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    m_pen = pen;
    m_brush = brush;
}

wxString CGraphicShape::getDisplayName() const {
    if (!getName().empty())
        return getName();
    // A free-form shape that has no form yet falls through to the general type name.
    if (m_shapeType == FreeForm && m_freeForm)
        return m_freeForm->getDisplayName();
    return getShapeTypeDisplayName(m_shapeType);
}

// Scales the radius by the mean of both axis scales and limits it to half the shorter side. Radius
// 5 with scales 2 and 4 gives 15; in a box of 40 x 20 that exceeds 10, so 10 is returned.
double CGraphicShape::deviceCornerRadius(const SMatrix& matrix, double width,
                                         double height) const {
    double radius = m_cornerRadius * (matrix.getScaleX() + matrix.getScaleY()) / 2;
    if (radius > width / 2 || radius > height / 2)
        radius = std::min(width / 2, height / 2);
    return radius;
}

void CGraphicShape::paint(SPaintContext& context) {
    CGraphicElement::paint(context);
    if (!context.dc)
        return;
    // The pivot is the centre of the turned rectangle's device bounds, while box below is the
    // element without its rotation. The figure is drawn upright in box and the transform turns it,
    // so using the turned bounds for drawing would rotate and enlarge it twice over.
    const SRect turned = context.matrix.transformRectPoints(getRotatedRectPoints()).getBoundingRect();
    const double pivotX = turned.x + turned.width / 2, pivotY = turned.y + turned.height / 2;
    SRect own;
    own.setCenterSize(getCenter(), getSize());
    const SRect box = context.matrix.transformRect(own);

    TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    dc.setFontCaching(true);
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
    if (!graphics)
        return;
    wxGraphicsContext* gc = graphics->getContext();
    // Starting from the present transform keeps what the context already applies. Drawn points
    // pass through the steps in reverse order: pivot to the origin, mirror, rotate, and back.
    // Mirror index 1 flips left to right and index 0 top to bottom.
    wxGraphicsMatrix matrix = gc->GetTransform();
    matrix.Translate(pivotX, pivotY);
    if (std::fabs(getRotation()) > 0.001)
        matrix.Rotate(getRotation() * M_PI / 180.0);
    matrix.Scale(isMirror(1) ? -1 : 1, isMirror(0) ? -1 : 1);
    matrix.Translate(-pivotX, -pivotY);
    gc->SetTransform(matrix);

    graphics->setPen(m_pen);
    // A valid gradient takes the place of the brush and runs from the left to the right edge of
    // box.
    if (m_gradient.ok) {
        wxColour start = m_gradient.startColour, end = m_gradient.endColour;
        // The gradient brush is set on the context directly, not through setBrush of the wrapper,
        // so mask mode is handled here: each colour becomes an opaque grey of its alpha, for
        // example alpha 128 gives (128, 128, 128) and alpha 0 gives black.
        if (graphics->isMaskMode()) {
            start = wxColour(start.Alpha(), start.Alpha(), start.Alpha());
            end = wxColour(end.Alpha(), end.Alpha(), end.Alpha());
        }
        gc->SetBrush(gc->CreateLinearGradientBrush(box.x, box.y, box.x + box.width, box.y, start,
                                                   end));
    } else {
        graphics->setBrush(m_brush);
    }

    switch (m_shapeType) {
    case Rectangle:
        gc->DrawRectangle(box.x, box.y, box.width, box.height);
        break;
    case Ellipse:
        gc->DrawEllipse(box.x, box.y, box.width, box.height);
        break;
    case RoundedRectangle:
        gc->DrawRoundedRectangle(box.x, box.y, box.width, box.height,
                                 deviceCornerRadius(context.matrix, box.width, box.height));
        break;
    case FreeForm: {
        if (!m_freeForm)
            break;
        peru::P<CGraphicDocument> document = m_freeForm->getElement();
        const SRect bounds = document->getBoundingBox();
        const std::vector<SPoint> points = pointsOf(*document);
        // The negated comparisons also reject NaN, and they keep zero out of the divisions below.
        if (!(bounds.width > 0) || !(bounds.height > 0) || points.size() < 2)
            break;  // no outline to scale into the box
        wxGraphicsPath path = gc->CreatePath();
        for (size_t i = 0; i < points.size(); ++i) {
            // Maps the form's bounds onto box: with bounds.x 10 and width 20, and box.x 100 and
            // width 200, a point at x 15 lands at 5 * 200 / 20 + 100 = 150.
            const double x = (points[i].x - bounds.x) * box.width / bounds.width + box.x;
            const double y = (points[i].y - bounds.y) * box.height / bounds.height + box.y;
            if (i == 0)
                path.MoveToPoint(x, y);
            else
                path.AddLineToPoint(x, y);
        }
        // Under the odd-even rule, areas that a self-crossing outline encloses twice stay
        // unfilled.
        gc->DrawPath(path, wxODDEVEN_RULE);
        break;
    }
    // A type outside the enum draws nothing here, whereas writeXml and the display name raise an
    // error for it.
    default:
        break;
    }
}

std::vector<SPoint> CGraphicShape::getFreeFormPolygon() const {
    std::vector<SPoint> polygon;
    if (m_shapeType != FreeForm || !m_freeForm)
        return polygon;
    peru::P<CGraphicDocument> document = m_freeForm->getElement();
    const SRect bounds = document->getBoundingBox();
    // Bounds without width or height give an empty polygon, as the scale factors would divide by
    // zero.
    if (!(bounds.width > 0) || !(bounds.height > 0))
        return polygon;
    const double sx = getSize().x / bounds.width, sy = getSize().y / bounds.height;
    const SPoint centre = getCenter();
    for (const SPoint& point : pointsOf(*document))
        polygon.emplace_back(centre.x + point.x * sx, centre.y + point.y * sy);
    return polygon;
}

peru::P<CGraphicElement> CGraphicShape::clone() {
    peru::P<CGraphicElement> copy = createGraphicElementByType(kTypeShape);
    copy->copyFrom(this);
    return copy;
}

void CGraphicShape::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    // Anything that yields no shape contributes only its base state, and copying from itself is
    // skipped. The free form is taken by pointer, so later changes to it show in both shapes.
    if (CGraphicShape* source = toGraphicShape(other, true); source && source != this) {
        m_pen = source->m_pen;
        m_brush = source->m_brush;
        m_gradient = source->m_gradient;
        m_shapeType = source->m_shapeType;
        m_cornerRadius = source->m_cornerRadius;
        m_freeForm = source->m_freeForm;
    }
}

void CGraphicShape::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    writeFill(node, "gradient", m_gradient);
    node->AddAttribute("shape", ShapeTypeToXml(m_shapeType));
    wxutil::writeBrush(node, "brush", m_brush);
    wxutil::writePen(node, "pen", m_pen);
    wxutil::setXmlAttributeDouble(node, "corner-radius", m_cornerRadius);
    // The form is written whatever the shape type, so a form kept by a rectangle survives saving.
    // The parent node owns the new child.
    if (m_freeForm)
        m_freeForm->writeXml(new wxXmlNode(node, wxXML_ELEMENT_NODE, "free-form"), store);
}

void CGraphicShape::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    readFill(node, "gradient", m_gradient);
    wxString shape;
    // A missing or empty attribute keeps the current type; an unknown name raises after the base
    // state and gradient have already been read.
    if (node->GetAttribute("shape", &shape) && !shape.empty())
        m_shapeType = ShapeTypeFromXml(shape);
    wxutil::readBrush(node, "brush", m_brush);
    wxutil::readPen(node, "pen", m_pen);
    wxutil::getXmlAttributeDouble(node, "corner-radius", m_cornerRadius);
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        // Only the first "free-form" element counts: the loop ends there even when it has no name,
        // and in that case the present form stays.
        if (child->GetType() != wxXML_ELEMENT_NODE || !child->GetName().IsSameAs("free-form", false))
            continue;
        const wxString name = child->GetAttribute("name");
        if (!name.empty()) {
            m_freeForm = getFreeFormManager()->createByName(name);
            if (m_freeForm)
                m_freeForm->readXml(child, store);
        }
        break;
    }
}

}  // namespace graphics
