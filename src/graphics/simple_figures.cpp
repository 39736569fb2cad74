// graphics/simple_figures.cpp: the auxiliary figures.
#include "graphics/simple_figures.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/xml/xml.h>

#include "graphics/paint_context.h"
#include "graphics/pixel_values.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

// Implements figures that paint themselves straight onto a DC. The painting methods map document
// coordinates through the context's matrix first and turn them into integer pixels last, and they
// leave their pen and brush selected in the DC. Two-point figures draw from their stored end
// points, while circles and rectangles draw from the element's centre and size. Copying and XML
// call the base class first and then add the figure's own fields.
void writePenBrush(wxXmlNode* node, const wxPen& pen, const wxBrush& brush) {
    wxutil::writeBrush(node, "brush", brush);
    wxutil::writePen(node, "pen", pen);
}

void readPenBrush(const wxXmlNode* node, wxPen& pen, wxBrush& brush) {
    wxutil::readBrush(node, "brush", brush);
    wxutil::readPen(node, "pen", pen);
}

}  // namespace

CGraphicFigure::CGraphicFigure() {
    // The mask clears just these two bits; other flags set by the element's constructor survive.
    setStateFlags(getStateFlags() & ~(kStateDefault | kStateSelectable));
}

// --- two-point figures

SPoint CGraphicTwoPointFigure::spanSize(const SPoint& start, const SPoint& end) const {
    return {end.x - start.x, end.y - start.y};
}

void CGraphicTwoPointFigure::setPoints(const SPoint& start, const SPoint& end) {
    m_start = start;
    m_end = end;
    // The points (10, 4) and (2, 8) give the centre (6, 6) and, through the base `spanSize`, the
    // signed size (-8, 4). The virtual call lets a derived figure count its span differently.
    setCenter({(start.x + end.x) / 2, (start.y + end.y) / 2});
    setSize(spanSize(start, end));
}

// Goes through the virtual `setPoints`, because moving the points alone would leave centre and
// size at their former values.
void CGraphicTwoPointFigure::applyTransform(const SMatrix& matrix) {
    setPoints(matrix.transformPoint(m_start), matrix.transformPoint(m_end));
}

void CGraphicTwoPointFigure::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    auto* source = peru::query<CGraphicTwoPointFigure>(other);
    // The null test must come first, as `typeid` on a null pointer's target throws. The exact type
    // comparison turns away a figure of another class, such as an arrow copied into a line; the
    // element part has been copied by then.
    if (!source || source == this || typeid(*source) != typeid(*this))
        return;
    m_pen = source->m_pen;
    m_start = source->m_start;
    m_end = source->m_end;
}

void CGraphicTwoPointFigure::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    writePoint(node, "start", m_start);
    writePoint(node, "end", m_end);
}

void CGraphicTwoPointFigure::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    readPoint(node, "start", m_start);
    readPoint(node, "end", m_end);
}

// --- filled figures

void CGraphicFilledFigure::copyFrom(peru::IBase* other) {
    CGraphicElement::copyFrom(other);
    auto* source = peru::query<CGraphicFilledFigure>(other);
    if (!source || source == this || typeid(*source) != typeid(*this))
        return;
    m_pen = source->m_pen;
    m_brush = source->m_brush;
}

void CGraphicFilledFigure::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicElement::writeXml(node, store);
    writePenBrush(node, m_pen, m_brush);
}

void CGraphicFilledFigure::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicElement::readXml(node, store);
    readPenBrush(node, m_pen, m_brush);
}

// --- line

void CGraphicLine::paint(SPaintContext& context) {
    wxDC& dc = *context.dc;
    dc.SetPen(m_pen);
    dc.DrawLine(context.matrix.transformPoint(m_start).toPoint(),
                context.matrix.transformPoint(m_end).toPoint());
}

peru::P<CGraphicElement> CGraphicLine::clone() { return cloneOf(this); }

// --- point

CGraphicPoint::CGraphicPoint(const SPoint& position) { setCenter(position); }

peru::P<CGraphicElement> CGraphicPoint::clone() { return cloneOf(this); }

// --- circle

void CGraphicCircle::paint(SPaintContext& context) {
    SRect rect;
    rect.setCenterSize(getCenter(), getSize());
    SRect device = context.matrix.transformRect(rect);
    wxDC& dc = *context.dc;
    dc.SetPen(m_pen);
    dc.SetBrush(m_brush);
    SPoint center = device.getCenter();
    // The radius comes from the transformed width alone and is cut to whole pixels: a width of 9
    // gives 4.
    dc.DrawCircle(center.toPoint(), truncateToPixel(device.width / 2));
}

bool CGraphicCircle::hitTest(const SPoint& point) {
    SPoint center = getCenter();
    return std::hypot(point.x - center.x, point.y - center.y) < getSize().x / 2;
}

peru::P<CGraphicElement> CGraphicCircle::clone() { return cloneOf(this); }

// --- rectangle

CGraphicRectangle::CGraphicRectangle(const SRect& rect, const wxPen& pen, const wxBrush& brush) {
    setSize(rect.getSize());
    setCenter(rect.getCenter());
    m_pen = pen;
    m_brush = brush;
}

void CGraphicRectangle::paint(SPaintContext& context) {
    SRect rect;
    rect.setCenterSize(getCenter(), getSize());
    wxDC& dc = *context.dc;
    dc.SetPen(m_pen);
    dc.SetBrush(m_brush);
    // Truncating position and size separately could cut the far edge short: x 0.6 with width 1.8
    // would become 0 and 1, though the rectangle reaches 2.4.
    dc.DrawRectangle(context.matrix.transformRect(rect).getPixelCover());
}

peru::P<CGraphicElement> CGraphicRectangle::clone() { return cloneOf(this); }

// --- arrow

void drawArrow(wxDC& dc, const SPoint& start, const SPoint& end, double headLength,
               double headHalfWidth) {
    dc.DrawLine(start.toPoint(), end.toPoint());
    // Points from the tip back towards the start; once scaled to length 1 it carries the head's
    // base away from the tip.
    SPoint n{start.x - end.x, start.y - end.y};
    double length = std::hypot(n.x, n.y);
    // Nearly coincident points have no usable direction. The zero vector avoids dividing by almost
    // nothing and collapses all three head points onto the tip.
    if (length < 0.0001)
        n = {0, 0};
    else
        n = {n.x / length, n.y / length};
    // The direction turned by a quarter, used to spread the head's base. With start (0, 0), end
    // (20, 0), length 8 and half width 5, n is (-1, 0), p is (0, -1) and the base corners are (12,
    // 5) and (12, -5).
    SPoint p{-n.y, n.x};
    wxPoint head[3] = {
        end.toPoint(),
        SPoint{end.x + headLength * n.x - headHalfWidth * p.x,
               end.y + headLength * n.y - headHalfWidth * p.y}
            .toPoint(),
        SPoint{end.x + headLength * n.x + headHalfWidth * p.x,
               end.y + headLength * n.y + headHalfWidth * p.y}
            .toPoint(),
    };
    dc.DrawPolygon(3, head, 0, 0, wxODDEVEN_RULE);
}

void CGraphicArrow::paint(SPaintContext& context) {
    SPoint start = context.matrix.transformPoint(m_start);
    SPoint end = context.matrix.transformPoint(m_end);
    wxDC& dc = *context.dc;
    dc.SetPen(m_pen);
    dc.SetBrush(m_brush);
    // Flooring keeps pixel steps even across zero: -0.5 goes to -1, where truncation would give 0.
    // The head's 8 and 5 apply after the transform, so the head keeps its size when the matrix
    // scales.
    drawArrow(dc, {std::floor(start.x), std::floor(start.y)},
              {std::floor(end.x), std::floor(end.y)}, 8, 5);
}

peru::P<CGraphicElement> CGraphicArrow::clone() { return cloneOf(this); }

void CGraphicArrow::copyFrom(peru::IBase* other) {
    // The two-point copy brings the points and the pen, which leaves the brush to add here.
    CGraphicTwoPointFigure::copyFrom(other);
    if (auto* source = peru::query<CGraphicArrow>(other))
        m_brush = source->m_brush;
}

void CGraphicArrow::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CGraphicTwoPointFigure::writeXml(node, store);
    // The two-point class adds just the points to the node, so the arrow writes its pen along with
    // the brush.
    writePenBrush(node, m_pen, m_brush);
}

void CGraphicArrow::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CGraphicTwoPointFigure::readXml(node, store);
    readPenBrush(node, m_pen, m_brush);
}

// --- dimension

SPoint CGraphicDimension::spanSize(const SPoint& start, const SPoint& end) const {
    // A span from x 0 to x 9 counts as 10. `setPoints` picks this up through the virtual call.
    return {end.x - start.x + 1, end.y - start.y + 1};
}

void CGraphicDimension::paint(SPaintContext& context) {
    SPoint start = context.matrix.transformPoint(m_start);
    SPoint end = context.matrix.transformPoint(m_end);
    wxDC& dc = *context.dc;
    dc.SetPen(m_pen);
    dc.DrawLine(start.toPoint(), end.toPoint());
    // The test runs on transformed points and is exact: a line with any horizontal extent, even a
    // slanted one, gets vertical ticks, and an exactly vertical line gets horizontal ones. At a
    // scale of 2 each tick reaches 6 to either side.
    if (start.x != end.x) {
        double d = 3 * context.matrix.getScaleX();
        for (const SPoint& at : {start, end})
            dc.DrawLine(SPoint{at.x, at.y - d}.toPoint(), SPoint{at.x, at.y + d}.toPoint());
    } else {
        double d = 3 * context.matrix.getScaleY();
        for (const SPoint& at : {start, end})
            dc.DrawLine(SPoint{at.x - d, at.y}.toPoint(), SPoint{at.x + d, at.y}.toPoint());
    }
}

peru::P<CGraphicElement> CGraphicDimension::clone() { return cloneOf(this); }

}  // namespace graphics
