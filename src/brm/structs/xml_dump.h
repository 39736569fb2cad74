// brm/structs/xml_dump.h: the attribute and element helpers of the
// structures' XML dumps (an inspection aid; nothing reads it back).
#pragma once

#include <cstdint>

#include <tinyxml.h>

#include "brm_structs_export.h"
#include "peru/string.h"

namespace brm::structs {

class IBlurayStruct;

/// "true" or "false".
BRM_STRUCTS_EXPORT void setFlagAttribute(TiXmlElement& element, const char* name, bool flag);
/// The text's code-page bytes.
BRM_STRUCTS_EXPORT void setTextAttribute(TiXmlElement& element, const char* name,
                                         const peru::String& text);
/// TinyXML's signed decimal of the 32-bit value.
BRM_STRUCTS_EXPORT void setNumberAttribute(TiXmlElement& element, const char* name, uint32_t value);
/// Appends a copy of `element` as the last child of `parent`.
BRM_STRUCTS_EXPORT void appendCopy(TiXmlNode* parent, const TiXmlElement& element);
/// The element `part` appended last to `parent`.
BRM_STRUCTS_EXPORT TiXmlElement* appendPart(TiXmlNode* parent, const IBlurayStruct& part);

}  // namespace brm::structs
