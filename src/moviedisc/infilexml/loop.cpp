// moviedisc/infilexml/loop.cpp: reading and writing loops.
#include "moviedisc/infilexml/loop.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/track_item_factory.h"

namespace moviedisc::infilexml {

CLoop::CLoop() = default;
CLoop::~CLoop() = default;

peru::String CLoop::getElementName() const { return "loop"; }

void CLoop::readXml(const TiXmlElement& element) {
    if (const TiXmlElement* child = element.FirstChildElement())
        m_item = readTrackItem(*child);
}

void CLoop::writeXml(TiXmlElement& element) const {
    if (m_item)
        writeTrackItem(element, *m_item);
}

}  // namespace moviedisc::infilexml
