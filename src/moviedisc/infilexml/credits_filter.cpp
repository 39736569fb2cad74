// moviedisc/infilexml/credits_filter.cpp: the credits filter preset.
#include "moviedisc/infilexml/credits_filter.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"

namespace moviedisc::infilexml {

// Keeps the credits pages in a list of its own, apart from the parameters CFilter handles. Reading
// and writing let CFilter go first and then walk that list's entries in order.
CCreditsFilter::CCreditsFilter(double duration) {
    setSource("creditsfilter/filter_credits.filter");
    // A negative duration leaves whatever CFilter set by default.
    if (duration >= 0)
        setDuration(duration);
}

CCreditsFilter::~CCreditsFilter() = default;

peru::String CCreditsFilter::getFilterName() const { return "creditsfilter"; }

void CCreditsFilter::addPlugindata(const peru::String& text) {
    // The size before the append is the next number: with two entries held, the new one is named
    // plugindata_2.
    peru::String name = peru::String("plugindata_") + peru::String::fromInt(int(m_plugindata.size()));
    m_plugindata.push_back(peru::newObject<CPassThrough>(name, text));
}

void CCreditsFilter::readXml(const TiXmlElement& element) {
    CFilter::readXml(element);
    for (const TiXmlElement* child = element.FirstChildElement("passthrough"); child;
         child = child->NextSiblingElement("passthrough")) {
        // Each entry takes its name and text from the element, and is appended after those already
        // held.
        peru::P<CPassThrough> entry = peru::newObject<CPassThrough>();
        entry->readXml(*child);
        m_plugindata.push_back(entry);
    }
}

void CCreditsFilter::writeXml(TiXmlElement& element) const {
    CFilter::writeXml(element);
    for (const peru::P<CPassThrough>& entry : m_plugindata)
        writeFilterParam(element, *entry);
}

}  // namespace moviedisc::infilexml
