// authed/data/dvd_palette.cpp: the DVD highlight palette.
#include "authed/data/dvd_palette.h"

#include <wx/string.h>

#include "peru/wxutil/xml_attributes.h"

namespace authed::data {

namespace {

// Applies to reading only; writing follows the number of colours held.
constexpr int32_t kColorCount = 4;

wxString attributeName(int32_t index) { return wxString::Format("color_%d", index); }

}  // namespace

CDVDPalette::CDVDPalette() = default;

CDVDPalette::~CDVDPalette() = default;

// The copy has its own list, so colours added to one palette later do not show up in the other.
peru::P<IPalette> CDVDPalette::clone() {
    peru::P<CDVDPalette> copy = peru::newObject<CDVDPalette>();
    for (int32_t color : m_colors)
        copy->addColor(color);
    return copy;
}

// The old colours go first, so reading a second time replaces the palette and does not append to
// it.
void CDVDPalette::readXml(const wxXmlNode* node) {
    m_colors.clear();
    for (int32_t i = 0; i < kColorCount; ++i)
        addColor(wxutil::getXmlIntAttribute(node, attributeName(i), 0));
}

void CDVDPalette::writeXml(wxXmlNode* node) {
    for (int32_t i = 0; i < getCount(); ++i)
        wxutil::setXmlIntAttribute(node, attributeName(i), m_colors[size_t(i)]);
}

}  // namespace authed::data
