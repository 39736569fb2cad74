// brm/filesystem/dvd/authoring_xml.cpp: shared pieces of the DVD authoring XML.
#include "brm/filesystem/dvd/authoring_xml.h"

#include <cstdio>

#include <tinyxml.h>

namespace brm::filesystem::dvd {

// Gives the DVD writers stateless helpers: two work on a TinyXML tree, in which a parent owns the
// nodes linked to it, and the others form colour texts and page names.
TiXmlElement& appendElement(TiXmlElement& parent, const char* name) {
    // `LinkEndChild` takes the new node over without copying and returns it as a plain node, hence
    // `ToElement`. Callers must not delete the result.
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

TiXmlElement* firstChild(TiXmlElement& parent, const char* name) {
    return parent.FirstChildElement(name);
}

std::string rgbText(uint32_t colour) {
    // Room for "#", six digits and the terminator. The mask keeps it to six: 0xff102030 gives
    // "#102030", where the unmasked value would be cut to "#ff1020".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(colour & 0xffffffu));
    return text;
}

std::string argbText(uint32_t colour) {
    // Room for "#", eight digits and the terminator; leading zeros stay, so 0x00102030 gives
    // "#00102030".
    char text[10];
    std::snprintf(text, sizeof text, "#%08x", unsigned(colour));
    return text;
}

peru::String pageName(const peru::String& pageId) {
    return pageId == peru::String("mainpage") ? peru::String("main") : pageId;
}

}  // namespace brm::filesystem::dvd
