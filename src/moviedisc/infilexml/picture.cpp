// moviedisc/infilexml/picture.cpp: reading and writing a picture.
#include "moviedisc/infilexml/picture.h"

#include <algorithm>
#include <cstring>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "peru/exception.h"
#include "peru/uri.h"

namespace moviedisc::infilexml {

namespace {

/// Each coordinate that does not read becomes 0.
void readPoint(const TiXmlElement& parameter, const char* name, SPoint3D& point) {
    const TiXmlElement* element = parameter.FirstChildElement(name);
    // A missing element leaves the point as it was, so a picture that is read into again keeps its
    // earlier start or end.
    if (!element)
        return;
    // All three coordinates are cleared before the queries, since a query that finds nothing
    // leaves its target alone. Reading an element with only x="2" over the point (5, 6, 7) gives
    // (2, 0, 0), not (2, 6, 7).
    point = SPoint3D();
    queryDoubleAttribute(*element, "x", point.x);
    queryDoubleAttribute(*element, "y", point.y);
    queryDoubleAttribute(*element, "z", point.z);
}

void writePoint(TiXmlElement& parameter, const char* name, const SPoint3D& point) {
    TiXmlElement* element = new TiXmlElement(name);
    // From here on the parent element owns the new one and frees it, so it must not be deleted
    // here.
    parameter.LinkEndChild(element);
    setDoubleAttribute(*element, "x", point.x);
    setDoubleAttribute(*element, "y", point.y);
    setDoubleAttribute(*element, "z", point.z);
}

/// A channel that reads as an integer is clamped to 0..255; others stay.
void readChannel(const TiXmlElement& color, const char* name, uint8_t& channel) {
    int32_t value = 0;
    // The clamp has to come before the cast: 300 becomes 255 and -4 becomes 0, where the cast
    // alone would wrap 300 to 44.
    if (queryIntAttribute(color, name, value))
        channel = uint8_t(std::clamp(value, 0, 255));
}

}  // namespace

CPicture::CPicture() = default;
CPicture::~CPicture() = default;

peru::String CPicture::getElementName() const { return "picture"; }

peru::P<peru::IURI> CPicture::getUri() const { return m_uri; }

// The clone keeps later changes to the caller's object out of this picture; null has to be tested
// first because it cannot be cloned.
void CPicture::setUri(const peru::IURI* uri) { m_uri = uri ? uri->clone() : nullptr; }

bool CPicture::getShadow() const { return m_shadow; }
void CPicture::setShadow(bool shadow) { m_shadow = shadow; }
SPoint3D CPicture::getStart() const { return m_start; }
SPoint3D CPicture::getEnd() const { return m_end; }
void CPicture::setStart(const SPoint3D& start) { m_start = start; }
void CPicture::setEnd(const SPoint3D& end) { m_end = end; }
SColorRGB CPicture::getColor() const { return m_color; }
void CPicture::setColor(const SColorRGB& color) { m_color = color; }
double CPicture::getRotation() const { return m_rotation; }
void CPicture::setRotation(double rotation) { m_rotation = rotation; }

void CPicture::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    // Everything but the name sits in this child. The base has read the name by now, so a throw
    // here or below leaves the picture partly read.
    const TiXmlElement* parameter = element.FirstChildElement("parameter");
    if (!parameter)
        throw peru::CError("exspected parameter node for CPicture not found");
    m_rotation = 0;
    queryDoubleAttribute(*parameter, "rotation", m_rotation);
    peru::String uri = utf8Attribute(*parameter, "uri");
    if (uri->isEmpty())
        throw peru::CError("uri not found in CPicture parameter node");
    m_uri = peru::makeURI(uri);
    const char* shadow = parameter->Attribute("shadow");
    // Only the exact text "true" turns the shadow on; "1", "True" or a missing attribute turns it
    // off. The null test must stay in front of strcmp.
    m_shadow = shadow && std::strcmp(shadow, "true") == 0;
    readPoint(*parameter, "start", m_start);
    readPoint(*parameter, "end", m_end);
    // Without this element the colour stays, and a channel that is missing inside it stays too,
    // unlike the coordinates of a point.
    if (const TiXmlElement* color = parameter->FirstChildElement("color")) {
        readChannel(*color, "r", m_color.r);
        readChannel(*color, "g", m_color.g);
        readChannel(*color, "b", m_color.b);
    }
}

void CPicture::writeXml(TiXmlElement& element) const {
    // The text is made and checked before anything is added, so a refused picture leaves the
    // element untouched. A null URI counts as an empty text.
    const peru::String uri = m_uri ? m_uri->toUTF8String() : peru::String();
    if (uri->isEmpty())
        throw peru::CError("picture without uri");
    CTrackItem::writeXml(element);
    TiXmlElement* parameter = new TiXmlElement("parameter");
    element.LinkEndChild(parameter);
    setDoubleAttribute(*parameter, "rotation", m_rotation);
    setUTF8Attribute(*parameter, "uri", uri);
    parameter->SetAttribute("shadow", m_shadow ? "true" : "false");
    writePoint(*parameter, "start", m_start);
    writePoint(*parameter, "end", m_end);
    TiXmlElement* color = new TiXmlElement("color");
    parameter->LinkEndChild(color);
    setIntAttribute(*color, "r", m_color.r);
    setIntAttribute(*color, "g", m_color.g);
    setIntAttribute(*color, "b", m_color.b);
}

}  // namespace moviedisc::infilexml
