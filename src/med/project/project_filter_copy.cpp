// med/project/project_filter_copy.cpp: filter values copied into the project tree.
// A filter's children are plain elements with attributes, which are copied
// node by node; the rare filter whose printed text could read back
// differently goes the long way, printed and re-parsed.
#include "med/project/project_filter_copy.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>
#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "med/effects/i_extra_params.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {
namespace {

/// Filters are shallow; anything deeper takes the long way.
constexpr int kMaxCopyDepth = 32;

/// A name TinyXML's reader takes back as printed.
bool isPlainXmlName(const char* name) {
    if (!name || !(std::isalpha(static_cast<unsigned char>(*name)) || *name == '_'))
        return false;
    for (const char* c = name + 1; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr("_-.:", *c))
            return false;
    }
    return true;
}

/// The UTF-8 bytes as a wx string; false for bytes that are no UTF-8.
bool fromUTF8(const char* bytes, wxString& text) {
    text = graphics::utf8ToWx(bytes);
    return !text.empty() || !*bytes;
}

/// The element as the print and re-read would give it; null when it could
/// read back differently: a node other than an element, a value holding a
/// character reference (which some TinyXML builds print unescaped), a name
/// or value that is no UTF-8, or a deep tree.
std::unique_ptr<wxXmlNode> copyPlainElement(const TiXmlElement& from, int depth) {
    wxString name;
    if (depth > kMaxCopyDepth || !isPlainXmlName(from.Value()) || !fromUTF8(from.Value(), name))
        return nullptr;
    auto copy = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, name);
    for (const TiXmlAttribute* a = from.FirstAttribute(); a; a = a->Next()) {
        wxString attributeName, value;
        if (!isPlainXmlName(a->Name()) || std::strstr(a->Value(), "&#x") ||
            !fromUTF8(a->Name(), attributeName) || !fromUTF8(a->Value(), value))
            return nullptr;
        copy->AddAttribute(attributeName, value);
    }
    for (const TiXmlNode* child = from.FirstChild(); child; child = child->NextSibling()) {
        const TiXmlElement* element = child->ToElement();
        std::unique_ptr<wxXmlNode> made = element ? copyPlainElement(*element, depth + 1) : nullptr;
        if (!made)
            return nullptr;
        wxutil::appendXmlChild(copy.get(), made.release());
    }
    return copy;
}

/// The long way: the filter's text, re-parsed through the guarded entry.
void copyThroughText(const TiXmlElement& filter, wxXmlNode* target) {
    const wxString text = wxutil::toWxString(moviedisc::infilexml::printXmlElement(filter));
    std::unique_ptr<wxXmlDocument> document;
    try {
        const wxScopedCharBuffer bytes = text.utf8_str();
        document = graphics::parseXmlText(std::string(bytes.data(), bytes.length()));
    } catch (const peru::CException&) {
        // Our own printer's text; should it ever not parse, the element is
        // still written, only without the filter values.
        return;
    }
    if (!document || !document->GetRoot())
        return;
    for (wxXmlNode* child = document->GetRoot()->GetChildren(); child; child = child->GetNext())
        wxutil::appendXmlChild(target, new wxXmlNode(*child));
}

}  // namespace

void copyFilterChildren(IExtraParams& params, wxXmlNode* target) {
    moviedisc::infilexml::CFilter filter;
    params.addToFilter(filter);
    TiXmlElement element("infile");
    filter.writeXml(element);
    std::vector<std::unique_ptr<wxXmlNode>> copies;
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        const TiXmlElement* childElement = child->ToElement();
        std::unique_ptr<wxXmlNode> copy =
            childElement ? copyPlainElement(*childElement, 1) : nullptr;
        if (!copy) {
            copyThroughText(element, target);
            return;
        }
        copies.push_back(std::move(copy));
    }
    for (std::unique_ptr<wxXmlNode>& copy : copies)
        wxutil::appendXmlChild(target, copy.release());
}

}  // namespace med
