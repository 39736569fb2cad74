// graphics/document_xml_text.h: graphic documents as XML text, for the
// project file, the credits and the movie description. Outside text is
// checked and parsed by the base library's guarded parser, then handed to
// the document reader as a toolkit XML tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <wx/string.h>

#include "graphics_export.h"

class wxXmlDocument;

namespace graphics {

class CGraphicContainer;
class IResourceInputStore;
class IResourceOutputStore;

/// UTF-8 text as a wx string; ASCII, as names and numbers are, is widened
/// directly instead of through the toolkit's conversion. Empty for bytes that
/// are no UTF-8.
GRAPHICS_EXPORT wxString utf8ToWx(const char* text);

/// The bytes as an XML tree; `wxutil::CWXError` ("Graphic document XML
/// unreadable at line N") for bytes that are no well-formed UTF-8 XML.
GRAPHICS_EXPORT std::unique_ptr<wxXmlDocument> parseXmlText(std::string_view bytes);
/// UTF-8 text of the document; `indentStep` as `wxXmlDocument::Save` takes
/// it (-1: no indentation).
GRAPHICS_EXPORT std::string toXmlText(const wxXmlDocument& document, int indentStep = -1);
/// The same text as a wx string, without the detour through UTF-8 bytes.
GRAPHICS_EXPORT wxString toXmlWxText(const wxXmlDocument& document, int indentStep = -1);

/// The document under a root named `rootName`.
GRAPHICS_EXPORT std::string writeGraphicDocumentText(CGraphicContainer& container,
                                                     const wxString& rootName,
                                                     IResourceOutputStore& store,
                                                     int indentStep = -1);
/// Replaces the container's content by the root's; on an error the elements
/// read so far stay and the error passes on.
GRAPHICS_EXPORT void readGraphicDocumentText(CGraphicContainer& container,
                                             std::string_view bytes, IResourceInputStore& store);

}  // namespace graphics
