// brm/discmenuxml/node_xml.cpp: keyword tables, numbers and child elements.
#include "brm/discmenuxml/node_xml.h"

#include <cstring>

#include <tinyxml.h>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/disc_menu_error.h"
#include "peru/win32/os/c_locale.h"

namespace brm::discmenuxml {

// Gives the nodes their shared steps for keywords, optional texts, fixed-point numbers and child
// elements. The keyword functions come in pairs: two plain lookups that report a miss, and two
// wrappers that turn the miss into an error with the caller's text. Tables are searched from the
// front, so the first matching row wins.
const char* keywordName(const SKeyword* table, size_t count, int32_t code) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].code == code)
            return table[i].name;
    return nullptr;
}

// On false, code is left untouched.
bool keywordCode(const SKeyword* table, size_t count, const TiXmlElement& element,
                 const char* name, int32_t& code) {
    const char* value = element.Attribute(name);
    if (!value)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (std::strcmp(table[i].name, value) == 0) {
            code = table[i].code;
            return true;
        }
    }
    return false;
}

void setKeywordAttribute(TiXmlElement& element, const char* name, const SKeyword* table,
                         size_t count, int32_t code, const char* unknownText) {
    const char* keyword = keywordName(table, count, code);
    // Tested before SetAttribute, so an unknown code leaves the element without a new attribute.
    if (!keyword)
        raiseDiscMenuError(unknownText);
    element.SetAttribute(name, keyword);
}

int32_t readKeywordAttribute(const TiXmlElement& element, const char* name,
                             const SKeyword* table, size_t count, const char* unknownText) {
    int32_t code = 0;
    if (!keywordCode(table, count, element, name, code))
        raiseDiscMenuError(unknownText);
    return code;
}

// Tests for the attribute first, so the conversion runs only on one that exists.
peru::String codePageTextOrEmpty(const TiXmlElement& element, const char* name) {
    return element.Attribute(name) ? moviedisc::infilexml::codePageAttribute(element, name)
                                   : peru::String();
}

peru::String utf8TextOrEmpty(const TiXmlElement& element, const char* name) {
    return element.Attribute(name) ? moviedisc::infilexml::utf8Attribute(element, name)
                                   : peru::String();
}

void setFixedAttribute(TiXmlElement& element, const char* name, double value) {
    // "%2.4f" of the largest double needs 309 digits before the point.
    char text[400];
    // The longest result is a sign, 309 digits, the point and four decimals, 315 characters plus
    // the terminator, which fits the buffer. The "C" locale keeps the decimal point a "." whatever
    // the program's locale is. A formatting failure writes an empty attribute instead of raising.
    if (peru::win32::os::formatDoubleInCLocale(text, sizeof(text), "%2.4f", value) < 0)
        text[0] = '\0';
    element.SetAttribute(name, text);
}

void writeChild(TiXmlElement& parent, const char* name, const IDiscMenuNode& node) {
    TiXmlElement* child = new TiXmlElement(name);
    // LinkEndChild hands ownership to the parent, so linking comes before the call that may raise.
    parent.LinkEndChild(child);
    node.writeXml(*child);
}

void raiseDiscMenuError(const char* text) { throw CDiscMenuError(peru::String(text)); }

}  // namespace brm::discmenuxml
