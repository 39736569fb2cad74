// quorvane/dvd/xml_text.h: the small steps the DVD documents share: an attribute read as
// text, a document printed with its declaration, and a text written to a work file.
#pragma once

#include <fstream>
#include <string>

#include <tinyxml.h>

#include "platform/moviedisc/core/dvd/dvd_error.h"

namespace quorvane::dvd {

/// The attribute's text; empty when the element or the attribute is missing.
inline std::string attributeText(const TiXmlElement* e, const char* name) {
    const char* value = e ? e->Attribute(name) : nullptr;
    return value ? value : "";
}

/// The element as a UTF-8 document for a helper program, escaped by TinyXML's printer.
inline std::string documentText(const TiXmlElement& root) {
    TiXmlPrinter printer;
    root.Accept(&printer);
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + printer.CStr();
}

/// Writes `text` to `path`, replacing it; throws DvdError (subject as given) when it fails.
inline void writeTextFile(const std::string& path, const std::string& text,
                          const std::string& subject) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        throw DvdError("cannot write \"" + path + "\"", subject);
}

}  // namespace quorvane::dvd
