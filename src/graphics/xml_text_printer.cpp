// graphics/xml_text_printer.cpp: the toolkit printer's text in one pass.
#include "graphics/xml_text_printer.h"

#include <cstdint>

#include <wx/xml/xml.h>

namespace graphics {
namespace {

/// What the toolkit escapes: markup characters and carriage returns in
/// text, and also quotes, tabs and line feeds in attribute values.
enum class EEscape { kNone, kText, kAttribute };

class CXmlTextPrinter {
public:
    CXmlTextPrinter(std::string& out, int indentStep) : m_out(out), m_indentStep(indentStep) {}

    bool printNode(const wxXmlNode& node, int indent);
    bool append(const wxString& text, EEscape escape);
    void appendAscii(const char* text) { m_out += text; }

private:
    bool printElement(const wxXmlNode& element, int indent);
    void appendIndentation(int indent);
    /// Unescaped content between its markup.
    bool appendBetween(const char* start, const wxString& content, const char* end);
    bool appendCharacter(wchar_t c);

    std::string& m_out;
    const int m_indentStep;
};

bool CXmlTextPrinter::appendCharacter(wchar_t c) {
    const auto code = static_cast<uint32_t>(c);
    if (code < 0x80) {
        // A NUL ends the toolkit's converted text; leave such text to it.
        if (code == 0)
            return false;
        m_out += char(code);
    } else if (code < 0x800) {
        m_out += char(0xC0 | (code >> 6));
        m_out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        if (code >= 0xD800 && code <= 0xDFFF)
            return false;
        m_out += char(0xE0 | (code >> 12));
        m_out += char(0x80 | ((code >> 6) & 0x3F));
        m_out += char(0x80 | (code & 0x3F));
    } else if (code <= 0x10FFFF) {
        m_out += char(0xF0 | (code >> 18));
        m_out += char(0x80 | ((code >> 12) & 0x3F));
        m_out += char(0x80 | ((code >> 6) & 0x3F));
        m_out += char(0x80 | (code & 0x3F));
    } else {
        return false;
    }
    return true;
}

bool CXmlTextPrinter::append(const wxString& text, EEscape escape) {
    const wchar_t* characters = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = characters[i];
        if (escape != EEscape::kNone) {
            const char* entity = nullptr;
            switch (c) {
                case L'<': entity = "&lt;"; break;
                case L'>': entity = "&gt;"; break;
                case L'&': entity = "&amp;"; break;
                case L'\r': entity = "&#xD;"; break;
                case L'"': entity = escape == EEscape::kAttribute ? "&quot;" : nullptr; break;
                case L'\t': entity = escape == EEscape::kAttribute ? "&#x9;" : nullptr; break;
                case L'\n': entity = escape == EEscape::kAttribute ? "&#xA;" : nullptr; break;
                default: break;
            }
            if (entity) {
                m_out += entity;
                continue;
            }
        }
        if (!appendCharacter(c))
            return false;
    }
    return true;
}

bool CXmlTextPrinter::appendBetween(const char* start, const wxString& content,
                                    const char* end) {
    m_out += start;
    if (!append(content, EEscape::kNone))
        return false;
    m_out += end;
    return true;
}

void CXmlTextPrinter::appendIndentation(int indent) {
    m_out += '\n';
    if (indent > 0)
        m_out.append(size_t(indent), ' ');
}

bool CXmlTextPrinter::printElement(const wxXmlNode& element, int indent) {
    m_out += '<';
    if (!append(element.GetName(), EEscape::kNone))
        return false;
    for (const wxXmlAttribute* a = element.GetAttributes(); a; a = a->GetNext()) {
        m_out += ' ';
        if (!append(a->GetName(), EEscape::kNone))
            return false;
        m_out += "=\"";
        if (!append(a->GetValue(), EEscape::kAttribute))
            return false;
        m_out += '"';
    }
    const wxXmlNode* child = element.GetChildren();
    if (!child) {
        m_out += "/>";
        return true;
    }
    m_out += '>';
    const wxXmlNode* last = nullptr;
    for (; child; child = child->GetNext()) {
        if (m_indentStep >= 0 && child->GetType() != wxXML_TEXT_NODE)
            appendIndentation(indent + m_indentStep);
        if (!printNode(*child, indent + m_indentStep))
            return false;
        last = child;
    }
    if (m_indentStep >= 0 && last->GetType() != wxXML_TEXT_NODE)
        appendIndentation(indent);
    m_out += "</";
    if (!append(element.GetName(), EEscape::kNone))
        return false;
    m_out += '>';
    return true;
}

bool CXmlTextPrinter::printNode(const wxXmlNode& node, int indent) {
    switch (node.GetType()) {
        case wxXML_ELEMENT_NODE:
            return printElement(node, indent);
        case wxXML_TEXT_NODE:
            return !node.GetNoConversion() && append(node.GetContent(), EEscape::kText);
        case wxXML_CDATA_SECTION_NODE:
            return appendBetween("<![CDATA[", node.GetContent(), "]]>");
        case wxXML_COMMENT_NODE:
            return appendBetween("<!--", node.GetContent(), "-->");
        default:
            return false;
    }
}

}  // namespace

bool printXmlDocument(const wxXmlDocument& document, int indentStep, std::string& out) {
    if (!document.IsOk() || document.GetFileEncoding().CmpNoCase("UTF-8") != 0 ||
        document.GetEOL() != "\n" || !document.GetDoctype().GetRootName().empty())
        return false;
    CXmlTextPrinter printer(out, indentStep);
    printer.appendAscii("<?xml version=\"");
    if (!printer.append(document.GetVersion(), EEscape::kNone))
        return false;
    printer.appendAscii("\" encoding=\"");
    if (!printer.append(document.GetFileEncoding(), EEscape::kNone))
        return false;
    printer.appendAscii("\"?>\n");
    for (const wxXmlNode* node = document.GetDocumentNode()->GetChildren(); node;
         node = node->GetNext()) {
        if (!printer.printNode(*node, 0))
            return false;
        printer.appendAscii("\n");
    }
    return true;
}

}  // namespace graphics
