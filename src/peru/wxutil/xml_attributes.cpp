// peru/wxutil/xml_attributes.cpp: XML node attributes and children.
#include "peru/wxutil/xml_attributes.h"

#include <climits>
#include <cstdlib>

#include <wx/xml/xml.h>

#include "peru/string_format.h"
#include "peru/wxutil/wx_string.h"

namespace wxutil {

// Reads and writes typed attributes of toolkit XML nodes and searches their direct children. The
// bool and int setters turn their value into text and end in setXmlAttribute, while the getters
// fetch the text through getXmlAttribute and convert it back. The child searches compare names
// exactly and pass over nodes that are not elements.
void setXmlAttribute(wxXmlNode* node, const wxString& name, const wxString& value) {
    // AddAttribute appends without looking for the name, so the old entry goes first or the node
    // would hold it twice.
    node->DeleteAttribute(name);
    if (!value.empty())
        node->AddAttribute(name, value);
}

wxString getXmlAttribute(const wxXmlNode* node, const wxString& name,
                         const wxString& defaultValue) {
    return node->GetAttribute(name, defaultValue);
}

void setXmlBoolAttribute(wxXmlNode* node, const wxString& name, bool value) {
    setXmlAttribute(node, name, value ? "true" : "false");
}

bool getXmlBoolAttribute(const wxXmlNode* node, const wxString& name, bool defaultValue) {
    // A present text other than "true", such as "1", gives false even when the default is true.
    return getXmlAttribute(node, name, defaultValue ? "true" : "false").IsSameAs("true", false);
}

void setXmlIntAttribute(wxXmlNode* node, const wxString& name, int value) {
    setXmlAttribute(node, name, wxString::FromAscii(std::to_string(value).c_str()));
}

int getXmlIntAttribute(const wxXmlNode* node, const wxString& name, int defaultValue) {
    // The default stands in for a missing attribute only; one that is present but empty reads as
    // 0.
    if (!node->HasAttribute(name))
        return defaultValue;
    // atoi's reading, without its undefined result for numbers beyond int.
    long value = std::strtol(getXmlAttribute(node, name, "").utf8_str(), nullptr, 10);
    // Where long has 64 bits, 3000000000 arrives as written and is cut to 2147483647 here; where
    // it has 32, strtol has already limited it.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double getXmlDoubleAttribute(const wxXmlNode* node, const wxString& name, double defaultValue) {
    if (!node->HasAttribute(name)) {
        // The default goes through the same text a written value would.
        peru::CStringFormat format(u"%g");
        // A default of 1.2345678 thus comes back as 1.23457.
        format.doDouble(defaultValue);
        return peru::String::toDouble(format.toString());
    }
    return peru::String::toDouble(fromWxString(getXmlAttribute(node, name, "")));
}

void appendXmlChild(wxXmlNode* node, wxXmlNode* child) { node->AddChild(child); }

wxXmlNode* findXmlChild(const wxXmlNode* node, const wxString& name) {
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

void findXmlChildren(const wxXmlNode* node, const wxString& name,
                     std::vector<wxXmlNode*>& children) {
    // The collected pointers still belong to the node and die with it.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && (name.empty() || child->GetName() == name))
            children.push_back(child);
}

}  // namespace wxutil
