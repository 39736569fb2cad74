// graphics/graphic_text_circle.h: the text element whose text runs along a
// circle in the centred square of its box, outside ("convex") or inside
// ("concav") the ring. Its rotation moves where the text starts instead of
// turning the box.
#pragma once

#include "graphics/graphic_text.h"

namespace graphics {

/// Made with `peru::newObject` or `create`; one thread at a time, painted on
/// the main thread. Reading an unknown circle type raises `wxutil::CWXError`.
class GRAPHICS_EXPORT CGraphicTextCircle : public CGraphicText {
public:
    enum { kConvex = 0, kConcave = 1 };

    static void create(peru::P<CGraphicTextCircle>& out);

    /// The box of a circle does not grow when it turns.
    void setRotatedSize(const SPoint& size) override { setSize(size); }
    SPoint getRotatedSize() const override { return getSize(); }
    /// One line of unlimited width on a circle of the smaller side's
    /// diameter; rotation 0 starts at the top, positive turns clockwise.
    void paint(SPaintContext& context) override;
    peru::P<CGraphicElement> clone() override;
    /// Also the circle type when the source is a circular text.
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeTextCircle; }
    /// The text element's XML and "circle-type".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// 0 convex, 1 concave; changing it only changes the drawing.
    int getCircleData() const { return m_circleType; }
    void setCircleData(int type) { m_circleType = type; }

    /// The object, or the element it wraps, as a circular text; null otherwise.
    static CGraphicTextCircle* castFrom(peru::IBase* object);

private:
    void paintCircle(SPaintContext& context);

    int m_circleType = kConvex;
};

}  // namespace graphics
