// brm/discmenuxml/display_settings.cpp: the display settings' attributes.
#include "brm/discmenuxml/display_settings.h"

#include <iterator>

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

// Converts the display settings between integer codes and XML attributes. One keyword table per
// attribute serves both writeXml and readXml, so a code that can be written is also read back as
// the same code. The size travels as two plain integers beside them.
const SKeyword kFormats[] = {{0, "dvd"}, {1, "minidvd"}, {2, "bluray"}};
const SKeyword kAspects[] = {{0, "169"}, {1, "43"}};
const SKeyword kDisplayFormats[] = {{1, "pal"}, {2, "ntsc"}};

}  // namespace

CDisplaySettings::CDisplaySettings() = default;
CDisplaySettings::~CDisplaySettings() = default;

// Settings are checked here, not in the setters. A new object raises "unknown format", because its
// format is still -1 and no row has that code; the aspect must be set for the same reason.
void CDisplaySettings::writeXml(TiXmlElement& element) const {
    setKeywordAttribute(element, "format", kFormats, std::size(kFormats), m_format,
                        "unknown format");
    setKeywordAttribute(element, "aspect", kAspects, std::size(kAspects), m_aspect,
                        "unknown aspect");
    setKeywordAttribute(element, "displayformat", kDisplayFormats, std::size(kDisplayFormats),
                        m_displayFormat, "unknown display format");
    element.SetAttribute("width", int(m_width));
    element.SetAttribute("height", int(m_height));
}

// Members are assigned one by one, so an unknown aspect raises after the new format has already
// been stored.
void CDisplaySettings::readXml(const TiXmlElement& element) {
    m_format = readKeywordAttribute(element, "format", kFormats, std::size(kFormats),
                                    "unknown format");
    m_aspect = readKeywordAttribute(element, "aspect", kAspects, std::size(kAspects),
                                    "unknown aspect ratio");
    m_displayFormat = readKeywordAttribute(element, "displayformat", kDisplayFormats,
                                           std::size(kDisplayFormats), "unknown display format");
    // The size is cleared first so that an element without width or height does not keep the size
    // from an earlier read.
    m_width = 0;
    m_height = 0;
    moviedisc::infilexml::queryIntAttribute(element, "width", m_width);
    moviedisc::infilexml::queryIntAttribute(element, "height", m_height);
}

}  // namespace brm::discmenuxml
