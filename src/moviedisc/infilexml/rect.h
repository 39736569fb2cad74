// moviedisc/infilexml/rect.h: the clipping rectangle of a video clip, in
// whole pixels; its element is named by its owner ("clippingrect").
#pragma once

#include <cstdint>

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "peru/object.h"

namespace moviedisc::infilexml {

/// x, y, width and height, all 0 when new; written always, read as 0 when
/// missing. Owned by `peru::P`; confined to the thread that uses it.
class MOVIEDISC_INFILEXML_EXPORT CRect : public peru::CObject, public virtual IInfileXmlNode {
public:
    CRect();
    ~CRect() override;

    int32_t getX() const { return m_x; }
    void setX(int32_t x) { m_x = x; }
    int32_t getY() const { return m_y; }
    void setY(int32_t y) { m_y = y; }
    int32_t getWidth() const { return m_width; }
    void setWidth(int32_t width) { m_width = width; }
    int32_t getHeight() const { return m_height; }
    void setHeight(int32_t height) { m_height = height; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

}  // namespace moviedisc::infilexml
