// brm/discmenuxml/state.cpp: a state's attributes.
#include "brm/discmenuxml/state.h"

#include <climits>
#include <cmath>
#include <iterator>

#include <tinyxml.h>

#include "brm/discmenuxml/node_xml.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::discmenuxml {

namespace {

using namespace moviedisc::infilexml;

// Maps a button state between its members and the attributes of a "state" element. Reading and
// writing share one keyword table and both insist on a source path, so an element written here
// passes the same checks when read back. The rectangle is held in doubles but stored as whole
// pixels, so fractions are lost on a round trip.
const SKeyword kNames[] = {{0, "normal"}, {1, "hover"}};
const char kNoSource[] = "sourcefile not set in state node";

/// Whole pixels, cut toward zero; values beyond 32 bits saturate.
int truncated(double value) {
    // NaN must go first: it fails both range comparisons below, and converting it to int is
    // undefined. Otherwise -3.7 gives -3 and 1e10 gives 2147483647.
    if (std::isnan(value))
        return 0;
    if (value <= double(INT_MIN))
        return INT_MIN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    return int(value);
}

// Leaves `value` alone when the query fails, so the caller has to set the default beforehand.
void readPixels(const TiXmlElement& element, const char* name, double& value) {
    int32_t pixels = 0;
    if (queryIntAttribute(element, name, pixels))
        value = pixels;
}

}  // namespace

CState::CState() = default;
CState::~CState() = default;

void CState::setRect(double x, double y, double width, double height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void CState::writeXml(TiXmlElement& element) const {
    // Checked before any attribute is set, so a refused state leaves the element untouched.
    if (m_source->isEmpty())
        raiseDiscMenuError(kNoSource);
    setKeywordAttribute(element, "name", kNames, std::size(kNames), m_name,
                        "unknown state name");
    setUTF8Attribute(element, "src", m_source);
    element.SetAttribute("rect_x", truncated(m_x));
    element.SetAttribute("rect_y", truncated(m_y));
    element.SetAttribute("rect_width", truncated(m_width));
    element.SetAttribute("rect_height", truncated(m_height));
}

void CState::readXml(const TiXmlElement& element) {
    const char* name = element.Attribute("name");
    if (!name || !*name)
        raiseDiscMenuError("statename was not set");
    m_name = readKeywordAttribute(element, "name", kNames, std::size(kNames),
                                  "unknown state name");
    m_source = utf8TextOrEmpty(element, "src");
    if (m_source->isEmpty())
        raiseDiscMenuError(kNoSource);
    // Clears the old rectangle, because `readPixels` would otherwise keep values of an earlier
    // read for absent attributes.
    setRect(0, 0, 0, 0);
    readPixels(element, "rect_x", m_x);
    readPixels(element, "rect_y", m_y);
    readPixels(element, "rect_width", m_width);
    readPixels(element, "rect_height", m_height);
}

}  // namespace brm::discmenuxml
