// brm/structs/i_bluray_struct.h: the interface every Blu-ray syntax structure
// implements: binary read, binary write and an XML dump of itself.
#pragma once

#include "brm_structs_export.h"
#include "peru/i_base.h"

class TiXmlNode;

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace brm::structs {

/// One structure of a BDMV file (a file, a table, an entry). Structures are
/// `peru::CObject`s made with `newObject` and held through `P<>`; their
/// fields are public plain data that the disc creator fills. One thread at a
/// time. Format errors raise `CBlurayStructException` ("Struct error" or
/// "invalid cast"); stream errors pass through unchanged.
class BRM_STRUCTS_EXPORT IBlurayStruct : public virtual peru::IBase {
public:
    /// Reads the fields and sub-structures from the stream's current
    /// position; lists are appended to.
    virtual void readBinary(peru::IInStream* in) = 0;
    /// Writes the structure's bytes; lengths and start addresses are taken
    /// from memory streams the parts are written into first.
    virtual void writeBinary(peru::IOutStream* out) const = 0;
    /// Appends a copy of one element describing the structure as the last
    /// child of `parent`.
    virtual void writeXml(TiXmlNode* parent) const = 0;
};

}  // namespace brm::structs
