// moviedisc/infilexml/rect.cpp: the clipping rectangle.
#include "moviedisc/infilexml/rect.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Moves four whole numbers between the rectangle and the attributes of an element that the caller
// supplies. Negative values pass through unchecked in both directions.
CRect::CRect() = default;
CRect::~CRect() = default;

void CRect::readXml(const TiXmlElement& element) {
    // Cleared first so that a missing attribute gives 0 instead of the value from an earlier read.
    m_x = m_y = m_width = m_height = 0;
    queryIntAttribute(element, "x", m_x);
    queryIntAttribute(element, "y", m_y);
    queryIntAttribute(element, "width", m_width);
    queryIntAttribute(element, "height", m_height);
}

void CRect::writeXml(TiXmlElement& element) const {
    setIntAttribute(element, "x", m_x);
    setIntAttribute(element, "y", m_y);
    setIntAttribute(element, "width", m_width);
    setIntAttribute(element, "height", m_height);
}

}  // namespace moviedisc::infilexml
