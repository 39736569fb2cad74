// graphics/xml_values.cpp: geometry and fill nodes.
#include "graphics/xml_values.h"

#include <array>

#include <wx/xml/xml.h>

#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {
namespace {

// Writes rectangles, points, margins and fills as child elements, reads them back, and maps the
// circular-text kinds to words. Each geometry value has one table that pairs attribute names with
// pointers into the value. One template writes through that table and another reads through it, so
// both directions share the same names. The pointers hold only as long as the value they were
// taken from. Fills have their own code, as they consist of colour children and a flag.
struct SField {
    const char* name;
    double* value;
};

// The attributes of each value, in the order they are written.
template <size_t N> using TFields = std::array<SField, N>;

TFields<4> fieldsOf(SRect& r) {
    return {{{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}};
}

TFields<2> fieldsOf(SPoint& p) { return {{{"x", &p.x}, {"y", &p.y}}}; }

// The count in the return type must equal the number of entries. A larger count would leave null
// pointers at the end, which the loops dereference; a smaller one does not compile.
TFields<8> fieldsOf(SMargins& m) {
    return {{{"left", &m.left},
             {"top", &m.top},
             {"right", &m.right},
             {"bottom", &m.bottom},
             {"left-factor", &m.leftFactor},
             {"top-factor", &m.topFactor},
             {"right-factor", &m.rightFactor},
             {"bottom-factor", &m.bottomFactor}}};
}

// The value is taken by copy because fieldsOf needs a non-const reference, while the public
// writers are given const ones.
template <class TValue> void writeFields(wxXmlNode* parent, const wxString& name, TValue value) {
    wxXmlNode* node = wxutil::addXmlChild(parent, name);
    for (const SField& field : fieldsOf(value))
        wxutil::setXmlAttributeDouble(node, field.name, *field.value);
}

// A present attribute replaces its field (0 when it is no finite number).
template <class TValue>
bool readFields(const wxXmlNode* parent, const wxString& name, TValue& value) {
    const wxXmlNode* node = wxutil::findChildNode(parent, name);
    if (!node)
        return false;
    // The pointers lead into the caller's value, so it changes in place: a rectangle 1, 2, 3, 4
    // read from a node with only x="9" becomes 9, 2, 3, 4.
    for (const SField& field : fieldsOf(value))
        wxutil::getXmlAttributeDouble(node, field.name, *field.value);
    // True says that the node was found, not that it had any of the attributes.
    return true;
}

}  // namespace

void setXmlIntAttribute(wxXmlNode* node, const wxString& name, int value) {
    // The namespace is needed: without it this function would call itself without end.
    wxutil::setXmlIntAttribute(node, name, value);
}

void writeRect(wxXmlNode* parent, const wxString& name, const SRect& rect) {
    writeFields(parent, name, rect);
}

void writePoint(wxXmlNode* parent, const wxString& name, const SPoint& point) {
    writeFields(parent, name, point);
}

void writeMargins(wxXmlNode* parent, const wxString& name, const SMargins& margins) {
    writeFields(parent, name, margins);
}

void writeFill(wxXmlNode* parent, const wxString& name, const SFill& fill) {
    wxXmlNode* node = wxutil::addXmlChild(parent, name);
    wxutil::writeColour(node, "start", fill.startColour);
    wxutil::writeColour(node, "end", fill.endColour);
    wxutil::setXmlBoolAttribute(node, "ok", fill.ok);
}

bool readRect(const wxXmlNode* parent, const wxString& name, SRect& rect) {
    return readFields(parent, name, rect);
}

bool readPoint(const wxXmlNode* parent, const wxString& name, SPoint& point) {
    return readFields(parent, name, point);
}

bool readMargins(const wxXmlNode* parent, const wxString& name, SMargins& margins) {
    return readFields(parent, name, margins);
}

bool readFill(const wxXmlNode* parent, const wxString& name, SFill& fill) {
    const wxXmlNode* node = wxutil::findChildNode(parent, name);
    if (!node)
        return false;
    wxutil::readColour(node, "start", fill.startColour);
    wxutil::readColour(node, "end", fill.endColour);
    wxutil::readBoolAttribute(node, "ok", fill.ok);
    return true;
}

wxString CircleTypeToXml(int type) {
    if (type == 0)
        return "convex";
    if (type == 1)
        return "concav";
    // Throwing here keeps a word that CircleTypeFromXml would reject out of the document.
    throw wxutil::CWXError("CircleTypeToXml. Unknwown type");
}

int CircleTypeFromXml(const wxString& text) {
    if (text.IsSameAs("convex", false))
        return 0;
    // The spelling is part of the stored format and must match CircleTypeToXml, or written
    // documents would raise an error when read.
    if (text.IsSameAs("concav", false))
        return 1;
    throw wxutil::CWXError("CircleTypeFromXml. Unknwown type:" + text);
}

}  // namespace graphics
