// med/effects/ken_burns_params.cpp: Ken Burns values, their XML form and parameters.
#include "med/effects/ken_burns_params.h"

#include <wx/xml/xml.h>

#include "med/effects/ken_burns.h"
#include "moviedisc/infilexml/filter.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_values.h"

namespace med {

namespace {

// The names of the six values, in their file and parameter order.
constexpr const char* kKenBurnsValueNames[6] = {"startx", "starty", "startz",
                                                "endx",   "endy",   "endz"};

}  // namespace

// Holds one movement as two windows of x, y and zoom and passes it on in two forms, XML children
// and filter parameters. Both forms take their names from kKenBurnsValueNames, so the order of
// that table has to match the order of the value arrays in writeXml, readXml and addToFilter. The
// last function fills a new object with the windows that computeKenBurnsRects works out for a
// picture.
void CKenBurnsParams::setStart(double x, double y, double z) {
    m_startX = x;
    m_startY = y;
    m_startZ = z;
}

void CKenBurnsParams::setEnd(double x, double y, double z) {
    m_endX = x;
    m_endY = y;
    m_endZ = z;
}

// The kind is not written, so a movement written here and read back by readXml has the same six
// values, to the six decimals of "%f", but kind 4.
void CKenBurnsParams::writeXml(wxXmlNode* parent) const {
    const double values[6] = {m_startX, m_startY, m_startZ, m_endX, m_endY, m_endZ};
    for (int i = 0; i < 6; ++i) {
        auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "float");
        node->AddAttribute("name", kKenBurnsValueNames[i]);
        node->AddAttribute("value", wxutil::doubleToString(values[i]));
        wxutil::appendXmlChild(parent, node);
    }
}

void CKenBurnsParams::readXml(const wxXmlNode* element) {
    double* fields[6] = {&m_startX, &m_startY, &m_startZ, &m_endX, &m_endY, &m_endZ};
    // Cleared first, so an object that is read a second time keeps no value from the first when an
    // element is missing.
    for (double* field : fields)
        *field = 0;
    // Made once: comparing with the C texts converts them on every call,
    // which showed when opening large shows.
    static const wxString floatName("float"), nameKey("name"), valueKey("value");
    static const wxString names[6] = {kKenBurnsValueNames[0], kKenBurnsValueNames[1],
                                      kKenBurnsValueNames[2], kKenBurnsValueNames[3],
                                      kKenBurnsValueNames[4], kKenBurnsValueNames[5]};
    std::vector<wxXmlNode*> floats;
    wxutil::findXmlChildren(element, floatName, floats);
    for (const wxXmlNode* node : floats) {
        const wxString name = node->GetAttribute(nameKey);
        for (int i = 0; i < 6; ++i) {
            if (name != names[i])
                continue;
            double value = 0;
            // "," is read as ".", as files written under a comma locale have it.
            wxutil::parseDouble(node->GetAttribute(valueKey), value, -1, -1);
            *fields[i] = value;
        }
    }
    m_type = 4;
}

void CKenBurnsParams::addToFilter(moviedisc::infilexml::CFilter& filter) {
    addKenBurnsValuesToFilter(filter, {m_startX, m_startY, m_startZ, m_endX, m_endY, m_endZ});
}

peru::P<CKenBurnsParams> createKenBurnsParams(int32_t type) {
    return peru::newObject<CKenBurnsParams>(type);
}

void addKenBurnsValuesToFilter(moviedisc::infilexml::CFilter& filter, const double (&values)[6]) {
    for (int i = 0; i < 6; ++i)
        filter.addFloatParameter(wxutil::fromWxString(kKenBurnsValueNames[i]), values[i]);
}

peru::P<CKenBurnsParams> createDefaultKenBurnsEffect(int32_t type, const wxSize& pictureSize,
                                                     double aspectRatio) {
    constexpr int kFrameWidth = 128;
    peru::P<CKenBurnsParams> effect = createKenBurnsParams(type);
    // The height is cut to whole pixels: a ratio of 1.85 gives 128 / 1.85 = 69.19, so 69. The
    // ratio must not be zero, because an infinite quotient has no int value.
    const wxSize frame(kFrameWidth, int(kFrameWidth / aspectRatio));
    // For the random kind this is one draw, fixed in the object from here on, while getType still
    // answers the requested kind.
    const SKenBurnsParams rects = computeKenBurnsRects(frame, pictureSize, type);
    effect->setStart(rects.startX, rects.startY, rects.startZoom);
    effect->setEnd(rects.endX, rects.endY, rects.endZoom);
    return effect;
}

}  // namespace med
