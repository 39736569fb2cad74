// moviedisc/infilexml/track_item.cpp: the name every track item carries.
#include "moviedisc/infilexml/track_item.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Keeps the name shared by all track items and maps it to the "id" attribute. Subclasses call
// these two methods before handling their own data.
CTrackItem::CTrackItem() = default;
CTrackItem::~CTrackItem() = default;

void CTrackItem::setName(const peru::String& name) { m_name = name; }

peru::String CTrackItem::getName() const { return m_name; }

void CTrackItem::readXml(const TiXmlElement& element) {
    peru::String name = utf8Attribute(element, "id");
    // Missing and empty both end as the null string, matching writeXml, which leaves out an empty
    // name.
    m_name = name->isEmpty() ? peru::String(peru::SNull()) : name;
}

void CTrackItem::writeXml(TiXmlElement& element) const {
    if (!m_name->isEmpty())
        setUTF8Attribute(element, "id", m_name);
}

}  // namespace moviedisc::infilexml
