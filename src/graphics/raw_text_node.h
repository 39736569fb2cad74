// graphics/raw_text_node.h: a CDATA node of a document being read whose
// bytes stay in the reader's own text instead of being copied into a wide
// string: the base64 pictures of a document decode straight from them.
#pragma once

#include <string_view>

#include <wx/xml/xml.h>

namespace graphics {

/// Made by the document text reader; its content (`GetContent`) is empty.
/// Valid only while the text it was read from lives: the reader hands the
/// tree to the elements and drops it before returning.
class CRawTextNode : public wxXmlNode {
public:
    explicit CRawTextNode(std::string_view bytes)
        : wxXmlNode(wxXML_CDATA_SECTION_NODE, "base64"), m_bytes(bytes) {}
    std::string_view getBytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

}  // namespace graphics
