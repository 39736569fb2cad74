// graphics/xml_values.cpp: geometry and fill nodes.
#include "graphics/xml_values.h"

#include <wx/xml/xml.h>

#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {
namespace {

struct SField {
    const char* name;
    double* value;
};

void writeFields(wxXmlNode* parent, const wxString& name, std::initializer_list<SField> fields) {
    wxXmlNode* node = wxutil::addXmlChild(parent, name);
    for (const SField& field : fields)
        wxutil::setXmlAttributeDouble(node, field.name, *field.value);
}

// A present attribute replaces its field (0 when it is no finite number).
bool readFields(const wxXmlNode* parent, const wxString& name,
                std::initializer_list<SField> fields) {
    const wxXmlNode* node = wxutil::findChildNode(parent, name);
    if (!node)
        return false;
    for (const SField& field : fields)
        wxutil::getXmlAttributeDouble(node, field.name, *field.value);
    return true;
}

}  // namespace

void setXmlIntAttribute(wxXmlNode* node, const wxString& name, int value) {
    wxutil::setXmlIntAttribute(node, name, value);
}

void writeRect(wxXmlNode* parent, const wxString& name, const SRect& rect) {
    SRect r = rect;
    writeFields(parent, name,
                {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}

void writePoint(wxXmlNode* parent, const wxString& name, const SPoint& point) {
    SPoint p = point;
    writeFields(parent, name, {{"x", &p.x}, {"y", &p.y}});
}

void writeMargins(wxXmlNode* parent, const wxString& name, const SMargins& margins) {
    SMargins m = margins;
    writeFields(parent, name,
                {{"left", &m.left},
                 {"top", &m.top},
                 {"right", &m.right},
                 {"bottom", &m.bottom},
                 {"left-factor", &m.leftFactor},
                 {"top-factor", &m.topFactor},
                 {"right-factor", &m.rightFactor},
                 {"bottom-factor", &m.bottomFactor}});
}

void writeFill(wxXmlNode* parent, const wxString& name, const SFill& fill) {
    wxXmlNode* node = wxutil::addXmlChild(parent, name);
    wxutil::writeColour(node, "start", fill.startColour);
    wxutil::writeColour(node, "end", fill.endColour);
    wxutil::setXmlBoolAttribute(node, "ok", fill.ok);
}

bool readRect(const wxXmlNode* parent, const wxString& name, SRect& rect) {
    return readFields(
        parent, name,
        {{"x", &rect.x}, {"y", &rect.y}, {"width", &rect.width}, {"height", &rect.height}});
}

bool readPoint(const wxXmlNode* parent, const wxString& name, SPoint& point) {
    return readFields(parent, name, {{"x", &point.x}, {"y", &point.y}});
}

bool readMargins(const wxXmlNode* parent, const wxString& name, SMargins& m) {
    return readFields(parent, name,
                      {{"left", &m.left},
                       {"top", &m.top},
                       {"right", &m.right},
                       {"bottom", &m.bottom},
                       {"left-factor", &m.leftFactor},
                       {"top-factor", &m.topFactor},
                       {"right-factor", &m.rightFactor},
                       {"bottom-factor", &m.bottomFactor}});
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
    throw wxutil::CWXError("CircleTypeToXml. Unknwown type");
}

int CircleTypeFromXml(const wxString& text) {
    if (text.IsSameAs("convex", false))
        return 0;
    if (text.IsSameAs("concav", false))
        return 1;
    throw wxutil::CWXError("CircleTypeFromXml. Unknwown type:" + text);
}

}  // namespace graphics
