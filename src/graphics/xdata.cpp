// graphics/xdata.cpp: the document's extra data.
#include "graphics/xdata.h"

#include <wx/xml/xml.h>

#include "graphics/xml_values.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

// Keeps typed values under text keys and moves them to and from XML. The store writes one child
// element per key, puts the value's type name on it and lets the value add its own content. On
// reading, that type name picks the class to create, and the new value then reads the same child.
// Cleared keys stay in the map as null entries, so listing, writing and copying all skip nulls.
void CStringXData::writeXml(wxXmlNode* node, IResourceOutputStore* /*store*/) {
    if (!m_text.empty())
        node->AddAttribute("value", m_text);
}

void CStringXData::readXml(const wxXmlNode* node, IResourceInputStore* /*store*/) {
    wxutil::readAttribute(node, "value", m_text);
}

peru::P<CXData> CStringXData::clone() const { return peru::newObject<CStringXData>(m_text); }

void CRectXData::writeXml(wxXmlNode* node, IResourceOutputStore* /*store*/) {
    writeRect(node, "value", m_rect);
}

void CRectXData::readXml(const wxXmlNode* node, IResourceInputStore* /*store*/) {
    readRect(node, "value", m_rect);
}

peru::P<CXData> CRectXData::clone() const { return peru::newObject<CRectXData>(m_rect); }

bool CRectXData::isEmpty() const {
    return m_rect.x == 0 && m_rect.y == 0 && m_rect.width == 0 && m_rect.height == 0;
}

void CIntXData::writeXml(wxXmlNode* node, IResourceOutputStore* /*store*/) {
    setXmlIntAttribute(node, "value", m_value);
}

void CIntXData::readXml(const wxXmlNode* node, IResourceInputStore* /*store*/) {
    long value = m_value;
    if (node->HasAttribute("value")) {
        wxutil::getXmlAttributeLong(node, "value", value);
        // Where long is wider than int, a number out of range becomes 0 instead of being cut to
        // its low bits: 3000000000 gives 0.
        m_value = value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
    }
}

peru::P<CXData> CIntXData::clone() const { return peru::newObject<CIntXData>(m_value); }

peru::P<CXDatas> CXDatas::create() { return peru::newObject<CXDatas>(); }

void CXDatas::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    for (const auto& [key, value] : m_entries) {
        if (!value)
            continue;
        wxXmlNode* child = wxutil::addXmlChild(node, key);
        child->AddAttribute("type", value->getTypeName());
        value->writeXml(child, store);
    }
}

void CXDatas::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        // Indentation and comments between the elements are nodes too and hold no value.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        wxString type = child->GetAttribute("type");
        peru::P<CXData> value;
        if (type == "string")
            value = peru::newObject<CStringXData>();
        else if (type == "rect")
            value = peru::newObject<CRectXData>();
        else if (type == "int")
            value = peru::newObject<CIntXData>();
        else
            continue;
        value->readXml(child, store);
        // Stored directly rather than through set, so a value that counts as empty is kept here.
        // With two children of one name the later one wins.
        m_entries[child->GetName()] = value;
    }
}

void CXDatas::set(const wxString& key, CXData* value) {
    // A null or empty value clears the key but leaves its entry. An integer 0 is not empty and is
    // kept.
    m_entries[key] = value && !value->isEmpty() ? value : nullptr;
}

// Looking up an unknown key adds a null entry for it, which is why this is not const; getKeys does
// not list such an entry.
peru::P<CXData> CXDatas::get(const wxString& key) { return m_entries[key]; }

void CXDatas::setString(const wxString& key, const wxString& text) {
    set(key, peru::newObject<CStringXData>(text));
}

void CXDatas::setInt(const wxString& key, int value) { set(key, peru::newObject<CIntXData>(value)); }

int CXDatas::getInt(const wxString& key) {
    // A value of another type fails the cast and reads as 0, like a missing key. The map's own
    // reference keeps the value alive once the temporary pointer is gone.
    auto* value = dynamic_cast<CIntXData*>(get(key).get());
    return value ? value->getValue() : 0;
}

void CXDatas::remove(const wxString& key) {
    auto found = m_entries.find(key);
    if (found != m_entries.end())
        found->second = nullptr;
}

std::vector<wxString> CXDatas::getKeys() const {
    std::vector<wxString> keys;
    for (const auto& [key, value] : m_entries)
        if (value)
            keys.push_back(key);
    return keys;
}

bool CXDatas::isEmpty() const { return getKeys().empty(); }

// A deep copy: each value is cloned, so reading new content into one store's value leaves the
// other store alone.
peru::P<CXDatas> CXDatas::clone() const {
    peru::P<CXDatas> copy = create();
    for (const auto& [key, value] : m_entries)
        if (value)
            copy->set(key, value->clone());
    return copy;
}

}  // namespace graphics
