// med/core/xml_file.h: an XML file of the editor's data (plug-in descriptions,
// template files) read through the base library's guarded parser.
#pragma once

#include <memory>

#include <wx/string.h>

#include "med_export.h"

class wxXmlDocument;

namespace med {

/// The document of the file at `path`; null when the file cannot be read or
/// is no well-formed UTF-8 XML.
MED_EXPORT std::unique_ptr<wxXmlDocument> readXmlFile(const wxString& path);

}  // namespace med
