// brm/structs/xml_dump.cpp
#include "brm/structs/xml_dump.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/i_bluray_struct.h"

namespace brm::structs {

// Fills TinyXML elements with flags, text and numbers and hangs them into a tree.
void setFlagAttribute(TiXmlElement& element, const char* name, bool flag) {
    element.SetAttribute(name, flag ? "true" : "false");
}

void setTextAttribute(TiXmlElement& element, const char* name, const peru::String& text) {
    element.SetAttribute(name, codePageBytes(text).c_str());
}

void setNumberAttribute(TiXmlElement& element, const char* name, uint32_t value) {
    // Values from 2^31 up come out negative: 0xFFFFFFFF is written as -1.
    element.SetAttribute(name, int(int32_t(value)));
}

void appendCopy(TiXmlNode* parent, const TiXmlElement& element) { parent->InsertEndChild(element); }

TiXmlElement* appendPart(TiXmlNode* parent, const IBlurayStruct& part) {
    part.writeXml(parent);
    // Relies on `writeXml` having just added an element as the last child of `parent`.
    return parent->LastChild()->ToElement();
}

}  // namespace brm::structs
