// brm/filesystem/dvd/authoring_xml.h: what the DVD writers share when they build the
// authoring XML: appending elements, the colour texts and page names. Used inside this
// library only.
#pragma once

#include <cstdint>
#include <string>

#include "peru/string.h"

class TiXmlElement;

namespace brm::filesystem::dvd {

/// A new element `name` appended to `parent`; owned by `parent`.
TiXmlElement& appendElement(TiXmlElement& parent, const char* name);
/// The first child element `name` of `parent`, or null.
TiXmlElement* firstChild(TiXmlElement& parent, const char* name);
/// "#rrggbb" of the low 24 bits, lower-case.
std::string rgbText(uint32_t colour);
/// "#aarrggbb" of the whole value, lower-case.
std::string argbText(uint32_t colour);
/// The menu name of a disc-menu page id: "mainpage" is "main".
peru::String pageName(const peru::String& pageId);

}  // namespace brm::filesystem::dvd
