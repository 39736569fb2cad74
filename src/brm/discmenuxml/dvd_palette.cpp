// brm/discmenuxml/dvd_palette.cpp: palette entries and their elements.
#include "brm/discmenuxml/dvd_palette.h"

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "peru/string.h"

namespace brm::discmenuxml {

// Keeps three packed colours and stores the visible ones as "entry" elements. No method changes
// the size of the vector, so valid indexes are 0 to 2 for callers and for readXml alike. Callers
// get an error for a bad index, while readXml passes over such an entry.
CDVDPalette::CDVDPalette() : m_colours(3, 0u) {}
CDVDPalette::~CDVDPalette() = default;

void CDVDPalette::checkIndex(int32_t index) const {
    if (index < 0 || index >= getCount())
        raiseDiscMenuError("invalid index for DVDPalette");
}

uint32_t CDVDPalette::get(int32_t index) const {
    checkIndex(index);
    return m_colours[size_t(index)];
}

void CDVDPalette::set(int32_t index, uint32_t colour) {
    checkIndex(index);
    m_colours[size_t(index)] = colour;
}

// The top byte is the alpha: 0x00FFFFFF counts as transparent, 0x01000000 does not.
bool CDVDPalette::isTransparent() const {
    for (const uint32_t colour : m_colours)
        if ((colour >> 24) != 0)
            return false;
    return true;
}

void CDVDPalette::writeXml(TiXmlElement& element) const {
    for (size_t position = 0; position < m_colours.size(); ++position) {
        const uint32_t colour = m_colours[position];
        if ((colour >> 24) == 0)
            continue;
        TiXmlElement* entry = new TiXmlElement("entry");
        element.LinkEndChild(entry);
        // Written as decimal text because an opaque colour does not fit a signed int: 0xFF102030
        // becomes "4279246896", with alpha 255, red 16, green 32 and blue 48 beside it.
        entry->SetAttribute("color", std::to_string(colour).c_str());
        entry->SetAttribute("index", int(position));
        entry->SetAttribute("alpha", int(colour >> 24));
        entry->SetAttribute("red", int((colour >> 16) & 0xFF));
        entry->SetAttribute("green", int((colour >> 8) & 0xFF));
        entry->SetAttribute("blue", int(colour & 0xFF));
    }
}

void CDVDPalette::readXml(const TiXmlElement& element) {
    for (const TiXmlElement* entry = element.FirstChildElement("entry"); entry;
         entry = entry->NextSiblingElement("entry")) {
        int32_t index = -1;
        if (!moviedisc::infilexml::queryIntAttribute(*entry, "index", index) || index < 0 ||
            index >= getCount())
            continue;
        // Only "color" is read; the separate channel attributes are ignored. A missing "color"
        // gives 0, a repeated index keeps the last entry, and positions that are not named keep
        // their value.
        const char* colour = entry->Attribute("color");
        m_colours[size_t(index)] = colour ? peru::String::toUInt(peru::String(colour)) : 0u;
    }
}

}  // namespace brm::discmenuxml
