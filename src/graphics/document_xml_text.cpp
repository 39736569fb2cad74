// graphics/document_xml_text.cpp: XML text in and out of documents.
#include "graphics/document_xml_text.h"

#include <climits>

#include <tinyxml.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "graphics/cdata_lifting.h"
#include "graphics/graphic_container.h"
#include "graphics/raw_text_node.h"
#include "graphics/xml_text_printer.h"
#include "peru/guarded_xml.h"
#include "peru/wxutil/wx_error.h"

namespace graphics {

namespace {

/// Deeper trees are no document of ours; the limit keeps the copy's
/// recursion bounded.
constexpr int kMaxDepth = 256;

wxString utf8(const char* text) { return utf8ToWx(text ? text : ""); }

/// Appends the attributes in order, keeping the last one at hand: the
/// toolkit's `AddAttribute` walks the whole list each time.
void copyAttributes(const TiXmlElement& from, wxXmlNode& to) {
    wxXmlAttribute* last = nullptr;
    for (const TiXmlAttribute* a = from.FirstAttribute(); a; a = a->Next()) {
        auto* made = new wxXmlAttribute(utf8(a->Name()), utf8(a->Value()), nullptr);
        if (last)
            last->SetNext(made);
        else
            to.SetAttributes(made);
        last = made;
    }
}

/// Lifted sections and how many of their markers the copy met.
struct SLiftedUse {
    const SLiftedText* lifted = nullptr;
    size_t found = 0;
};

wxXmlNode* copyText(const TiXmlText& text, SLiftedUse* use) {
    if (!text.CDATA())
        return new wxXmlNode(wxXML_TEXT_NODE, "text", utf8(text.Value()));
    if (use) {
        const int section = liftedSectionOf(text.ValueStr(), *use->lifted);
        if (section >= 0) {
            ++use->found;
            return new CRawTextNode(use->lifted->sections[section]);
        }
    }
    return new wxXmlNode(wxXML_CDATA_SECTION_NODE, "base64", utf8(text.Value()));
}

void copyChildren(const TiXmlNode& from, wxXmlNode& to, int depth, SLiftedUse* use) {
    if (depth > kMaxDepth)
        throw wxutil::CWXError("Graphic document XML nested too deeply");
    wxXmlNode* last = nullptr;
    for (const TiXmlNode* child = from.FirstChild(); child; child = child->NextSibling()) {
        wxXmlNode* made = nullptr;
        if (const TiXmlElement* element = child->ToElement()) {
            made = new wxXmlNode(wxXML_ELEMENT_NODE, utf8(element->Value()));
            copyAttributes(*element, *made);
            copyChildren(*element, *made, depth + 1, use);
        } else if (const TiXmlText* text = child->ToText()) {
            made = copyText(*text, use);
        }
        if (!made)
            continue;
        if (last)
            last->SetNext(made);
        else
            to.AddChild(made);
        made->SetParent(&to);
        last = made;
    }
}

/// The toolkit tree of a parsed document; null when the root is missing.
std::unique_ptr<wxXmlDocument> copyDocument(const TiXmlDocument& parsed, SLiftedUse* use) {
    const TiXmlElement* root = parsed.RootElement();
    if (!root)
        return nullptr;
    auto* top = new wxXmlNode(wxXML_ELEMENT_NODE, utf8(root->Value()));
    auto document = std::make_unique<wxXmlDocument>();
    document->SetRoot(top);
    copyAttributes(*root, *top);
    copyChildren(*root, *top, 1, use);
    return document;
}

/// The tree with large base64 sections left in `bytes`; null when the
/// shortcut does not apply (nothing to lift, the shortened text does not
/// parse, or a marker did not come back as its own CDATA section, as when
/// a section start stood inside a comment): the caller then parses the
/// whole text.
std::unique_ptr<wxXmlDocument> parseLifted(std::string_view bytes) {
    // The whole text must pass the guarded parser's size limit as well.
    if (bytes.size() > size_t(INT_MAX) - 1)
        return nullptr;
    const SLiftedText lifted = liftCDataSections(bytes);
    if (lifted.sections.empty())
        return nullptr;
    TiXmlDocument parsed;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(parsed, lifted.reduced, TIXML_ENCODING_UTF8, errorRow))
        return nullptr;
    SLiftedUse use{&lifted, 0};
    std::unique_ptr<wxXmlDocument> document = copyDocument(parsed, &use);
    if (use.found != lifted.sections.size())
        return nullptr;
    return document;
}

}  // namespace

wxString utf8ToWx(const char* text) {
    constexpr size_t kBufferSize = 256;
    wchar_t buffer[kBufferSize];
    size_t length = 0;
    for (; length < kBufferSize && text[length]; ++length) {
        const auto c = static_cast<unsigned char>(text[length]);
        if (c >= 0x80)
            return wxString::FromUTF8(text);
        buffer[length] = wchar_t(c);
    }
    if (text[length])
        return wxString::FromUTF8(text);  // long texts take the general way
    return wxString(buffer, length);
}

std::unique_ptr<wxXmlDocument> parseXmlText(std::string_view bytes) {
    TiXmlDocument parsed;
    int errorRow = 0;
    std::unique_ptr<wxXmlDocument> document;
    if (peru::parseXmlGuarded(parsed, bytes, TIXML_ENCODING_UTF8, errorRow))
        document = copyDocument(parsed, nullptr);
    if (!document)
        throw wxutil::CWXError(
            wxString::Format("Graphic document XML unreadable at line %d", errorRow));
    return document;
}

std::string toXmlText(const wxXmlDocument& document, int indentStep) {
    std::string text;
    if (printXmlDocument(document, indentStep, text))
        return text;
    wxStringOutputStream out;
    document.Save(out, indentStep);
    return out.GetString().utf8_string();
}

wxString toXmlWxText(const wxXmlDocument& document, int indentStep) {
    // One named result, so that the large text is not copied on return.
    wxString text;
    if (!printXmlDocument(document, indentStep, text)) {
        wxStringOutputStream out;
        document.Save(out, indentStep);
        text = out.GetString();
    }
    return text;
}

std::string writeGraphicDocumentText(CGraphicContainer& container, const wxString& rootName,
                                     IResourceOutputStore& store, int indentStep) {
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, rootName);
    document.SetRoot(root);
    container.writeXml(root, &store);
    return toXmlText(document, indentStep);
}

void readGraphicDocumentText(CGraphicContainer& container, std::string_view bytes,
                             IResourceInputStore& store) {
    // Pictures decode from `bytes` themselves, which outlive the tree.
    std::unique_ptr<wxXmlDocument> document = parseLifted(bytes);
    if (!document)
        document = parseXmlText(bytes);
    container.readXml(document->GetRoot(), &store);
}

}  // namespace graphics
