// brm/filesystem/i_xml_writer.h: a piece of a disc that writes its part of the
// authoring XML.
#pragma once

#include "brm_filesystem_export.h"

#include "peru/i_base.h"

class TiXmlElement;

namespace brm::filesystem {

/// Adds the object's elements below `parent`. Used by one thread at a time; raises
/// `CError` (and passes the disc-menu document's errors) when the object cannot be written.
class BRM_FILESYSTEM_EXPORT IXmlWriter : public virtual peru::IBase {
public:
    virtual void writeXml(TiXmlElement& parent) = 0;
};

}  // namespace brm::filesystem
