// moviedisc/infilexml/audio.cpp: reading and writing sounds.
#include "moviedisc/infilexml/audio.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Moves a sound's times, fades, volume factor and source between its members and an XML element.
// Reading and writing both run the CTrackItem part first, then handle the sound's own attributes
// through the attribute_io functions.
CAudio::CAudio() = default;

CAudio::CAudio(double starttime, double duration, const peru::String& src)
    : m_duration(duration), m_starttime(starttime), m_src(src) {}

CAudio::~CAudio() = default;

peru::P<CAudio> CAudio::create(double starttime, double duration, const peru::String& src) {
    return peru::newObject<CAudio>(starttime, duration, src);
}

peru::String CAudio::getElementName() const { return "audio"; }

bool CAudio::isSilent() const { return m_src->equalsIgnoreCase("silent"); }

void CAudio::readXml(const TiXmlElement& element) {
    CTrackItem::readXml(element);
    // A missing or unreadable number leaves its member as it was, so a new sound keeps duration 0
    // and volume factor 1.0. The source differs: without "src" it becomes the null string.
    queryDoubleAttribute(element, "duration", m_duration);
    queryDoubleAttribute(element, "starttime", m_starttime);
    queryDoubleAttribute(element, "fade-in", m_fadeIn);
    queryDoubleAttribute(element, "fade-out", m_fadeOut);
    queryDoubleAttribute(element, "volumefactor", m_volumeFactor);
    m_src = utf8Attribute(element, "src");
}

void CAudio::writeXml(TiXmlElement& element) const {
    CTrackItem::writeXml(element);
    setDoubleAttribute(element, "duration", m_duration);
    setDoubleAttribute(element, "starttime", m_starttime);
    setDoubleAttribute(element, "volumefactor", m_volumeFactor);
    // Leaving out a zero fade loses nothing for a newly made sound, whose fades start at 0 when
    // the attribute is missing.
    if (m_fadeIn != 0)
        setDoubleAttribute(element, "fade-in", m_fadeIn);
    if (m_fadeOut != 0)
        setDoubleAttribute(element, "fade-out", m_fadeOut);
    setUTF8Attribute(element, "src", m_src);
}

}  // namespace moviedisc::infilexml
