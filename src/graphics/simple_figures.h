// graphics/simple_figures.h: auxiliary figures drawn straight onto the
// paint context's DC: line, point, circle, rectangle, arrow and dimension.
// They are neither selectable nor default (state bits 0x1 and 0x10 off).
// Rotation and mirror flags are ignored when painting.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"

class wxDC;

namespace graphics {

/// Clears the state bits the editor selects and drags by.
class GRAPHICS_EXPORT CGraphicFigure : public CGraphicElement {
public:
    CGraphicFigure();
    wxString getCustomTypeName() const override { return wxString(); }
};

/// A figure between two points (line, arrow, dimension): `setPoints` sets
/// centre and size from them, the transform moves the points.
class GRAPHICS_EXPORT CGraphicTwoPointFigure : public CGraphicFigure {
public:
    virtual void setPoints(const SPoint& start, const SPoint& end);
    const SPoint& getStart() const { return m_start; }
    const SPoint& getEnd() const { return m_end; }
    void applyTransform(const SMatrix& matrix) override;
    /// Copies the points and the pen of a figure of the same class.
    void copyFrom(peru::IBase* other) override;
    /// "start" and "end"; read back without touching centre and size.
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    const wxPen& getPen() const { return m_pen; }
    void setPen(const wxPen& pen) { m_pen = pen; }

protected:
    /// The size the points span; the dimension counts both end pixels.
    virtual SPoint spanSize(const SPoint& start, const SPoint& end) const;
    SPoint m_start;
    SPoint m_end;
    wxPen m_pen = *wxBLACK_PEN;
};

/// A figure with a pen and a brush, both written as "pen" and "brush".
class GRAPHICS_EXPORT CGraphicFilledFigure : public CGraphicFigure {
public:
    void copyFrom(peru::IBase* other) override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    const wxPen& getPen() const { return m_pen; }
    void setPen(const wxPen& pen) { m_pen = pen; }
    const wxBrush& getBrush() const { return m_brush; }
    void setBrush(const wxBrush& brush) { m_brush = brush; }

protected:
    wxPen m_pen = *wxBLACK_PEN;
    wxBrush m_brush = *wxBLACK_BRUSH;
};

class GRAPHICS_EXPORT CGraphicLine : public CGraphicTwoPointFigure {
public:
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeLine; }
};

/// A vertex of a free form; draws nothing.
class GRAPHICS_EXPORT CGraphicPoint : public CGraphicFigure {
public:
    CGraphicPoint() = default;
    explicit CGraphicPoint(const SPoint& position);
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypePoint; }
};

class GRAPHICS_EXPORT CGraphicCircle : public CGraphicFilledFigure {
public:
    void paint(SPaintContext& context) override;
    /// Closer to the centre than half the width.
    bool hitTest(const SPoint& point) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeCircle; }
    /// Raises `peru::CCastError` when a non-null object is no circle.
    static CGraphicCircle* castFrom(peru::IBase* object);
};

class GRAPHICS_EXPORT CGraphicRectangle : public CGraphicFilledFigure {
public:
    CGraphicRectangle() = default;
    CGraphicRectangle(const SRect& rect, const wxPen& pen, const wxBrush& brush);
    static void create(peru::P<CGraphicRectangle>& out, const SRect& rect, const wxPen& pen,
                       const wxBrush& brush);
    /// The pixel cover of the transformed rectangle.
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeRectangle; }
};

class GRAPHICS_EXPORT CGraphicArrow : public CGraphicTwoPointFigure {
public:
    static void create(peru::P<CGraphicArrow>& out) { out = peru::newObject<CGraphicArrow>(); }
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeArrow; }
    /// Also the brush.
    void copyFrom(peru::IBase* other) override;
    /// Also "pen" and "brush".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    const wxBrush& getBrush() const { return m_brush; }
    void setBrush(const wxBrush& brush) { m_brush = brush; }

private:
    wxBrush m_brush = *wxBLACK_BRUSH;
};

class GRAPHICS_EXPORT CGraphicDimension : public CGraphicTwoPointFigure {
public:
    /// The line with a tick of half-length 3 (scaled) across each end.
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    int getType() const override { return kTypeDimension; }

protected:
    SPoint spanSize(const SPoint& start, const SPoint& end) const override;
};

/// A line from start to end with a filled head of `headLength` and
/// `headHalfWidth` whose tip is at the end.
GRAPHICS_EXPORT void drawArrow(wxDC& dc, const SPoint& start, const SPoint& end,
                               double headLength, double headHalfWidth);

}  // namespace graphics
