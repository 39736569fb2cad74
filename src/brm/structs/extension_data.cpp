// brm/structs/extension_data.cpp
#include "brm/structs/extension_data.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/xml_dump.h"

namespace brm::structs {

ExtensionData::ExtensionData() = default;
ExtensionData::~ExtensionData() = default;

void ExtensionData::readBinary(peru::IInStream* in) { skipBytes(*in, readUint32(*in)); }

void ExtensionData::writeBinary(peru::IOutStream* out) const { writeUint32(*out, 0); }

void ExtensionData::writeXml(TiXmlNode* parent) const {
    appendCopy(parent, TiXmlElement("ExtensionData"));
}

}  // namespace brm::structs
