// graphics/xml_text_printer.cpp: the toolkit printer's text in one pass.
#include "graphics/xml_text_printer.h"

#include <cstdint>
#include <type_traits>

#include <wx/string.h>
#include <wx/xml/xml.h>

namespace graphics {
namespace {

/// What the toolkit escapes: markup characters and carriage returns in
/// text, and also quotes, tabs and line feeds in attribute values.
enum class EEscape { kNone, kText, kAttribute };

/// Prints into UTF-8 bytes (`std::string`) or a wx string of wide
/// characters.
template <class TText>
class CXmlTextPrinter {
public:
    // The text is held by reference and must outlive the printer. A negative step turns off line
    // breaks and indentation altogether.
    CXmlTextPrinter(TText& out, int indentStep) : m_out(out), m_indentStep(indentStep) {}

    // Each bool method here gives false at the first piece it cannot print, and its caller passes
    // that straight up. What was appended by then stays in the output.
    bool printNode(const wxXmlNode& node, int indent);
    bool append(const wxString& text, EEscape escape);
    // For ASCII only: put widens one char at a time, so the bytes of a longer UTF-8 sequence would
    // become separate wide characters.
    void appendAscii(const char* text) {
        while (*text)
            put(*text++);
    }
    void put(char c) {
        if constexpr (std::is_same_v<TText, std::string>)
            m_out += c;
        else
            m_out += wchar_t(c);
    }

private:
    bool printElement(const wxXmlNode& element, int indent);
    void appendIndentation(int indent);
    /// Unescaped content between its markup.
    bool appendBetween(const char* start, const wxString& content, const char* end);
    bool appendCharacter(wchar_t c);

    TText& m_out;
    const int m_indentStep;
};

template <class TText>
bool CXmlTextPrinter<TText>::appendCharacter(wchar_t c) {
    // Where wchar_t has 16 bits, a character above U+FFFF arrives as two surrogates. Each half
    // falls in the range refused below, so such a text is not printed here.
    const auto code = static_cast<uint32_t>(c);
    // What has no UTF-8 form is left to the toolkit, and so is a NUL, which
    // ends its converted text.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return false;
    if constexpr (!std::is_same_v<TText, std::string>) {
        m_out += c;
    } else if (code < 0x80) {
        m_out += char(code);
    } else if (code < 0x800) {
        // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC3 0xA9.
        m_out += char(0xC0 | (code >> 6));
        m_out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC gives 0xE2 0x82 0xAC.
        m_out += char(0xE0 | (code >> 12));
        m_out += char(0x80 | ((code >> 6) & 0x3F));
        m_out += char(0x80 | (code & 0x3F));
    } else {
        // Four bytes carry 3, 6, 6 and 6 bits: U+1F600 gives 0xF0 0x9F 0x98 0x80.
        m_out += char(0xF0 | (code >> 18));
        m_out += char(0x80 | ((code >> 12) & 0x3F));
        m_out += char(0x80 | ((code >> 6) & 0x3F));
        m_out += char(0x80 | (code & 0x3F));
    }
    return true;
}

/// Characters copied unchanged to wide text: printable ASCII other than
/// markup and quotes, so that runs of them can be appended in one piece.
constexpr bool isPlainAscii(wchar_t c) {
    // A quote ends a run even in element text, where it needs no escape. It then takes the
    // single-character path, so this test need not know the escape mode.
    return c >= 0x20 && c < 0x7F && c != L'<' && c != L'>' && c != L'&' && c != L'"';
}

template <class TText>
bool CXmlTextPrinter<TText>::append(const wxString& text, EEscape escape) {
    const wchar_t* characters = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        if constexpr (!std::is_same_v<TText, std::string>) {
            // Per-character appends dominated printing large projects.
            size_t end = i;
            while (end < length && isPlainAscii(characters[end]))
                ++end;
            if (end > i) {
                m_out.append(characters + i, end - i);
                // The loop's own increment steps past the run: for a run at 0 to 4, end is 5, i
                // becomes 4 and the next round starts at 5.
                i = end - 1;
                continue;
            }
        }
        const wchar_t c = characters[i];
        if (escape != EEscape::kNone) {
            const char* entity = nullptr;
            switch (c) {
                case L'<': entity = "&lt;"; break;
                case L'>': entity = "&gt;"; break;
                case L'&': entity = "&amp;"; break;
                // An XML reader turns a raw carriage return into a line feed, so only the
                // character reference brings it back unchanged.
                case L'\r': entity = "&#xD;"; break;
                case L'"': entity = escape == EEscape::kAttribute ? "&quot;" : nullptr; break;
                // Raw tabs and line feeds in an attribute value are read back as blanks, so they
                // are written as references there. In element text they survive as they are.
                case L'\t': entity = escape == EEscape::kAttribute ? "&#x9;" : nullptr; break;
                case L'\n': entity = escape == EEscape::kAttribute ? "&#xA;" : nullptr; break;
                default: break;
            }
            if (entity) {
                appendAscii(entity);
                continue;
            }
        }
        if (!appendCharacter(c))
            return false;
    }
    return true;
}

template <class TText>
bool CXmlTextPrinter<TText>::appendBetween(const char* start, const wxString& content,
                                    const char* end) {
    appendAscii(start);
    if (!append(content, EEscape::kNone))
        return false;
    appendAscii(end);
    return true;
}

template <class TText>
void CXmlTextPrinter<TText>::appendIndentation(int indent) {
    // The line break comes even at indent 0, which puts the root's closing tag on its own line.
    put('\n');
    if (indent > 0)
        m_out.append(size_t(indent), ' ');
}

template <class TText>
bool CXmlTextPrinter<TText>::printElement(const wxXmlNode& element, int indent) {
    put('<');
    if (!append(element.GetName(), EEscape::kNone))
        return false;
    for (const wxXmlAttribute* a = element.GetAttributes(); a; a = a->GetNext()) {
        put(' ');
        if (!append(a->GetName(), EEscape::kNone))
            return false;
        appendAscii("=\"");
        if (!append(a->GetValue(), EEscape::kAttribute))
            return false;
        put('"');
    }
    const wxXmlNode* child = element.GetChildren();
    if (!child) {
        appendAscii("/>");
        return true;
    }
    put('>');
    const wxXmlNode* last = nullptr;
    for (; child; child = child->GetNext()) {
        // Text children get no indentation, since added blanks would become part of the content.
        // With step 2, an element a holding only an empty b prints b on its own line after two
        // blanks, while text x stays directly between the tags.
        if (m_indentStep >= 0 && child->GetType() != wxXML_TEXT_NODE)
            appendIndentation(indent + m_indentStep);
        // With a negative step the indent passed down shrinks at each level, but it is then not
        // used.
        if (!printNode(*child, indent + m_indentStep))
            return false;
        last = child;
    }
    // Only the last child decides whether the closing tag gets its own line. The loop ran at least
    // once, so last is not null here.
    if (m_indentStep >= 0 && last->GetType() != wxXML_TEXT_NODE)
        appendIndentation(indent);
    appendAscii("</");
    if (!append(element.GetName(), EEscape::kNone))
        return false;
    put('>');
    return true;
}

template <class TText>
bool CXmlTextPrinter<TText>::printNode(const wxXmlNode& node, int indent) {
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

/// About the printed length of the node and what it holds: its names,
/// values and markup, ignoring escapes.
size_t estimatedLength(const wxXmlNode& node, size_t indent) {
    // The name counts twice for the opening and closing tags, and 8 allows for brackets and the
    // line break. An empty element named ab counts 12 and prints as 5 characters.
    size_t length = indent + 2 * node.GetName().length() + node.GetContent().length() + 8;
    for (const wxXmlAttribute* a = node.GetAttributes(); a; a = a->GetNext())
        length += a->GetName().length() + a->GetValue().length() + 4;
    // One is added per level whatever the indent step is, so wide steps are undercounted. The
    // result only sizes a reservation, and the text still grows when it falls short.
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
        length += estimatedLength(*child, indent + 1);
    return length;
}

template <class TText>
bool printDocument(const wxXmlDocument& document, int indentStep, TText& out) {
    // Tested before anything is appended, so this refusal leaves the output untouched. The
    // encoding matches in any case and is printed below as the document spells it.
    if (!document.IsOk() || document.GetFileEncoding().CmpNoCase("UTF-8") != 0 ||
        document.GetEOL() != "\n" || !document.GetDoctype().GetRootName().empty())
        return false;
    // Growing the text step by step copied it several times over, which
    // showed in the save time of large shows.
    size_t estimate = 64;
    for (const wxXmlNode* node = document.GetDocumentNode()->GetChildren(); node;
         node = node->GetNext())
        estimate += estimatedLength(*node, 0);
    // The text is appended to what is already there, hence the present size. The extra eighth
    // leaves room for escapes and multi-byte characters: an estimate of 800 reserves 900.
    out.reserve(out.size() + estimate + estimate / 8);
    CXmlTextPrinter<TText> printer(out, indentStep);
    printer.appendAscii("<?xml version=\"");
    if (!printer.append(document.GetVersion(), EEscape::kNone))
        return false;
    printer.appendAscii("\" encoding=\"");
    if (!printer.append(document.GetFileEncoding(), EEscape::kNone))
        return false;
    printer.appendAscii("\"?>\n");
    // Walks all top-level nodes, so comments before or after the root element are printed too,
    // each ending in a line feed.
    for (const wxXmlNode* node = document.GetDocumentNode()->GetChildren(); node;
         node = node->GetNext()) {
        if (!printer.printNode(*node, 0))
            return false;
        printer.appendAscii("\n");
    }
    return true;
}

}  // namespace

bool printXmlDocument(const wxXmlDocument& document, int indentStep, std::string& out) {
    return printDocument(document, indentStep, out);
}

bool printXmlDocument(const wxXmlDocument& document, int indentStep, wxString& out) {
    return printDocument(document, indentStep, out);
}

}  // namespace graphics
