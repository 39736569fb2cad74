// graphics/xml_text_printer.h: prints a toolkit XML document as UTF-8 text
// byte for byte as `wxXmlDocument::Save` does, in one pass and without the
// per-piece conversions and stream writes of the toolkit's printer, which
// dominate saving a large project.
#pragma once

#include <string>

class wxString;
class wxXmlDocument;

namespace graphics {

/// Appends the document's text to `out`; false (with `out` in an unknown
/// state) for what only the toolkit's printer handles: another file
/// encoding or line end, a document type, processing instructions,
/// unconverted text nodes, or characters with no UTF-8 form.
bool printXmlDocument(const wxXmlDocument& document, int indentStep, std::string& out);
/// The same text straight into a wx string: copying a large text once more
/// showed in the save time of large shows.
bool printXmlDocument(const wxXmlDocument& document, int indentStep, wxString& out);

}  // namespace graphics
