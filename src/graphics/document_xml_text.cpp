// graphics/document_xml_text.cpp: XML text in and out of documents.
#include "graphics/document_xml_text.h"

#include <tinyxml.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "graphics/graphic_container.h"
#include "peru/guarded_xml.h"
#include "peru/wxutil/wx_error.h"

namespace graphics {

namespace {

/// Deeper trees are no document of ours; the limit keeps the copy's
/// recursion bounded.
constexpr int kMaxDepth = 256;

wxString utf8(const char* text) { return wxString::FromUTF8(text ? text : ""); }

void copyChildren(const TiXmlNode& from, wxXmlNode& to, int depth) {
    if (depth > kMaxDepth)
        throw wxutil::CWXError("Graphic document XML nested too deeply");
    wxXmlNode* last = nullptr;
    for (const TiXmlNode* child = from.FirstChild(); child; child = child->NextSibling()) {
        wxXmlNode* made = nullptr;
        if (const TiXmlElement* element = child->ToElement()) {
            made = new wxXmlNode(wxXML_ELEMENT_NODE, utf8(element->Value()));
            for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
                made->AddAttribute(utf8(a->Name()), utf8(a->Value()));
            copyChildren(*element, *made, depth + 1);
        } else if (const TiXmlText* text = child->ToText()) {
            made = new wxXmlNode(text->CDATA() ? wxXML_CDATA_SECTION_NODE : wxXML_TEXT_NODE,
                                 text->CDATA() ? "base64" : "text", utf8(text->Value()));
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

}  // namespace

std::unique_ptr<wxXmlDocument> parseXmlText(std::string_view bytes) {
    TiXmlDocument parsed;
    int errorRow = 0;
    if (!peru::parseXmlGuarded(parsed, bytes, TIXML_ENCODING_UTF8, errorRow) ||
        !parsed.RootElement())
        throw wxutil::CWXError(
            wxString::Format("Graphic document XML unreadable at line %d", errorRow));
    const TiXmlElement* root = parsed.RootElement();
    auto* top = new wxXmlNode(wxXML_ELEMENT_NODE, utf8(root->Value()));
    auto document = std::make_unique<wxXmlDocument>();
    document->SetRoot(top);
    for (const TiXmlAttribute* a = root->FirstAttribute(); a; a = a->Next())
        top->AddAttribute(utf8(a->Name()), utf8(a->Value()));
    copyChildren(*root, *top, 1);
    return document;
}

std::string toXmlText(const wxXmlDocument& document) {
    wxStringOutputStream out;
    document.Save(out, wxXML_NO_INDENTATION);
    return out.GetString().utf8_string();
}

std::string writeGraphicDocumentText(CGraphicContainer& container, const wxString& rootName,
                                     IResourceOutputStore& store) {
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, rootName);
    document.SetRoot(root);
    container.writeXml(root, &store);
    return toXmlText(document);
}

void readGraphicDocumentText(CGraphicContainer& container, std::string_view bytes,
                             IResourceInputStore& store) {
    std::unique_ptr<wxXmlDocument> document = parseXmlText(bytes);
    container.readXml(document->GetRoot(), &store);
}

}  // namespace graphics
