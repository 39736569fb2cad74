// moviedisc/infilexml/video.cpp: reading and writing a video clip.
#include "moviedisc/infilexml/video.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

namespace {

// Moves a video clip's attributes and optional clipping rectangle between XML and the object.
// CTrackItem handles its part first in both directions, and the rectangle reads and writes its own
// child element. The two helpers hold the conventions for small values: a flag is true only for a
// readable non-zero integer, and a number goes out only when positive.
bool readFlag(const TiXmlElement& element, const char* name) {
    int32_t value = 0;
    return queryIntAttribute(element, name, value) && value != 0;
}

// A 0 is left out just like -1, so after a round trip it comes back as -1.
void writePositive(TiXmlElement& element, const char* name, int32_t value) {
    if (value > 0)
        setIntAttribute(element, name, value);
}

}  // namespace

CVideo::CVideo() = default;

CVideo::CVideo(double starttime, double duration, const peru::String& src)
    : m_duration(duration), m_starttime(starttime), m_src(src) {}

CVideo::~CVideo() = default;

peru::String CVideo::getElementName() const { return "video"; }

void CVideo::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    queryDoubleAttribute(element, "duration", m_duration);
    queryDoubleAttribute(element, "starttime", m_starttime);
    m_src = utf8Attribute(element, "src");
    m_infileId = codePageAttribute(element, "infile-id");
    // Cleared first, so rereading from an element without the child drops the old rectangle.
    m_clippingRect = nullptr;
    if (const TiXmlElement* rect = element.FirstChildElement("clippingrect")) {
        m_clippingRect = peru::newObject<CRect>();
        m_clippingRect->readXml(*rect);
    }
    // The query's answer is not checked, so the default has to stand before the call.
    m_rotation = 0;
    queryDoubleAttribute(element, "rotation", m_rotation);
    m_mirrorVertical = readFlag(element, "mirrorvertical");
    m_mirrorHorizontal = readFlag(element, "mirrorhorizontal");
    m_aspectNum = m_aspectDen = -1;
    queryIntAttribute(element, "forced-pixel-aspect-num", m_aspectNum);
    queryIntAttribute(element, "forced-pixel-aspect-den", m_aspectDen);
}

void CVideo::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    setDoubleAttribute(element, "duration", m_duration);
    setDoubleAttribute(element, "starttime", m_starttime);
    if (!m_src->isEmpty())
        setUTF8Attribute(element, "src", m_src);
    if (!m_infileId->isEmpty())
        setCodePageAttribute(element, "infile-id", m_infileId);
    // Null gives no child, which readXml turns back into no clipping.
    if (m_clippingRect) {
        TiXmlElement* rect = new TiXmlElement("clippingrect");
        element.LinkEndChild(rect);
        m_clippingRect->writeXml(*rect);
    }
    setDoubleAttribute(element, "rotation", m_rotation);
    // Unlike the aspect values, both flags are written even when off.
    element.SetAttribute("mirrorvertical", m_mirrorVertical ? "1" : "0");
    element.SetAttribute("mirrorhorizontal", m_mirrorHorizontal ? "1" : "0");
    writePositive(element, "forced-pixel-aspect-num", m_aspectNum);
    writePositive(element, "forced-pixel-aspect-den", m_aspectDen);
}

}  // namespace moviedisc::infilexml
