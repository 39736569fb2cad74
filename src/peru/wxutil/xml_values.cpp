// peru/wxutil/xml_values.cpp: number attributes and toolkit value nodes.
#include "peru/wxutil/xml_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/xml/xml.h>

#include "peru/parse_error.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace wxutil {
namespace {

/// Digits, signs, exponents and "." only: no locale writes its decimal
/// point with these, so there is nothing to replace.
bool isPlainNumberText(const wxString& text) {
    // This only decides whether replacing can be skipped: an empty text or "e-+" passes as well,
    // and the later conversion still judges it.
    for (const wxUniChar c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    return true;
}

// The locale's decimal point and every comma as ".".
wxString withDecimalPoint(wxString text) {
    // Asking the locale showed when reading large projects.
    if (isPlainNumberText(text))
        return text;
    // The locale's own separator goes first, then the comma, so "1,5" reads as 1.5 under a "."
    // locale too. Grouping is not understood: "1,234.5" turns into "1.234.5".
    const wxString point = getDecimalSeparator();
    if (point != ".")
        text.Replace(point, ".");
    text.Replace(",", ".");
    return text;
}

int intAttribute(const wxXmlNode* node, const wxString& name, int fallback) {
    return getXmlIntAttribute(node, name, fallback);
}

}  // namespace

void setXmlInt64Attribute(wxXmlNode* node, const wxString& name, int64_t value) {
    // Goes through text because setXmlIntAttribute takes only an int.
    setXmlAttribute(node, name, toWxString(peru::String::fromInt64(value)));
}

void setXmlAttributeDouble(wxXmlNode* node, const wxString& name, double value) {
    setXmlAttribute(node, name, withDecimalPoint(toWxString(peru::String::fromDouble(value))));
}

bool getXmlAttributeLong(const wxXmlNode* node, const wxString& name, long& value) {
    wxString text;
    if (!readAttribute(node, name, text))
        return false;
    // The buffer needs a name of its own: end points into it and is still read in the last line.
    const wxScopedCharBuffer bytes = text.utf8_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    value = std::strtol(bytes.data(), &end, 10);
    // At least one digit was read, nothing follows the number, and it fits a long. "12px" leaves
    // 12 in value but answers false; an empty text leaves 0 and answers false.
    return end != bytes.data() && *end == '\0' && errno == 0;
}

bool getXmlAttributeInt64(const wxXmlNode* node, const wxString& name, int64_t& value) {
    wxString text;
    if (!readAttribute(node, name, text))
        return false;
    // If the conversion raises, the assignment is not reached and value keeps what the caller had.
    value = peru::String::toInt64(fromWxString(text));
    return true;
}

bool readBoolAttribute(const wxXmlNode* node, const wxString& name, bool& value) {
    wxString text;
    if (!readAttribute(node, name, text))
        return false;
    value = text.IsSameAs("true", false);
    // False therefore covers two cases: the attribute is absent and value is untouched, or its
    // text is not "true" and value was overwritten with false.
    return value;
}

bool getXmlAttributeDouble(const wxXmlNode* node, const wxString& name, double& value) {
    wxString text;
    // An empty text stops here so that value survives; parseDouble writes value on each path by
    // which it returns.
    if (!readAttribute(node, name, text) || text.empty())
        return false;
    return parseDouble(text, value, -1, -1);
}

bool parseDouble(const wxString& text, double& value, double minimum, double maximum) {
    double parsed = 0;
    try {
        parsed = peru::String::toDouble(fromWxString(withDecimalPoint(text)));
    } catch (const peru::CParseError&) {
        value = 0;
        return false;
    }
    // "1e400" and the like: no geometry may become infinite.
    if (!std::isfinite(parsed)) {
        value = 0;
        return false;
    }
    // A number outside the bounds is moved to the bound and still answers true: with 0 and 100, -3
    // gives 0 and 120 gives 100. The test is strictly above -1, so -0.5 works as a bound while -1
    // switches it off. The maximum is applied last and wins if the two contradict each other.
    if (minimum > -1 && parsed < minimum)
        parsed = minimum;
    if (maximum > -1 && parsed > maximum)
        parsed = maximum;
    value = parsed;
    return true;
}

// Like the other node writers here, adds a new child without looking for an existing one of that
// name. The readers take the first match, so writing twice under one parent leaves the older value
// in force.
void writeColour(wxXmlNode* parent, const wxString& name, const wxColour& colour) {
    wxXmlNode* node = addXmlChild(parent, name);
    setXmlIntAttribute(node, "red", colour.Red());
    setXmlIntAttribute(node, "green", colour.Green());
    setXmlIntAttribute(node, "blue", colour.Blue());
    setXmlIntAttribute(node, "alpha", colour.Alpha());
}

void writeBrush(wxXmlNode* parent, const wxString& name, const wxBrush& brush) {
    wxXmlNode* node = addXmlChild(parent, name);
    writeColour(node, "color", brush.GetColour());
    // The style is stored as the number of the toolkit's enumerator and cast back by readBrush, so
    // files depend on those numbers staying the same.
    setXmlIntAttribute(node, "style", brush.GetStyle());
}

void writePen(wxXmlNode* parent, const wxString& name, const wxPen& pen) {
    wxXmlNode* node = addXmlChild(parent, name);
    writeColour(node, "color", pen.GetColour());
    setXmlIntAttribute(node, "style", pen.GetStyle());
    setXmlIntAttribute(node, "width", pen.GetWidth());
}

void writeFont(wxXmlNode* parent, const wxString& name, const wxFont& font) {
    wxXmlNode* node = addXmlChild(parent, name);
    setXmlAttribute(node, "name", font.GetFaceName());
    setXmlIntAttribute(node, "pointsize", font.GetPointSize());
    setXmlIntAttribute(node, "style", font.GetStyle());
    setXmlIntAttribute(node, "weight", font.GetNumericWeight());
    setXmlBoolAttribute(node, "underlined", font.GetUnderlined());
}

void writeIntPoint(wxXmlNode* parent, const wxString& name, const wxPoint& point) {
    wxXmlNode* node = addXmlChild(parent, name);
    setXmlIntAttribute(node, "x", point.x);
    setXmlIntAttribute(node, "y", point.y);
}

void writeFileNameNode(wxXmlNode* parent, const wxString& name, const wxFileName& fileName) {
    wxXmlNode* node = addXmlChild(parent, name);
    // The directory keeps its volume but gets no trailing separator: on Windows "C:\maps\a.txt" is
    // stored as path "C:\maps" and name "a.txt".
    setXmlAttribute(node, "path", fileName.GetPath(wxPATH_GET_VOLUME));
    setXmlAttribute(node, "name", fileName.GetFullName());
}

bool readColour(const wxXmlNode* parent, const wxString& name, wxColour& colour) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    auto channel = [node](const char* attribute) {
        // The cast keeps the low eight bits and does not clamp, so 300 reads as 44 and -1 as 255.
        return static_cast<unsigned char>(intAttribute(node, attribute, 0));
    };
    colour = wxColour(channel("red"), channel("green"), channel("blue"), channel("alpha"));
    return true;
}

bool readBrush(const wxXmlNode* parent, const wxString& name, wxBrush& brush) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    // Once the node is found the caller's brush is replaced as a whole; unlike in readFont,
    // nothing of its earlier state carries over.
    wxColour colour;
    readColour(node, "color", colour);
    brush =
        wxBrush(colour, static_cast<wxBrushStyle>(intAttribute(node, "style", wxBRUSHSTYLE_SOLID)));
    return true;
}

bool readPen(const wxXmlNode* parent, const wxString& name, wxPen& pen) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    wxColour colour;
    readColour(node, "color", colour);
    // The constructor takes the width before the style, while writePen stores them the other way
    // round; lookup by name makes the stored order irrelevant.
    pen = wxPen(colour, intAttribute(node, "width", 1),
                static_cast<wxPenStyle>(intAttribute(node, "style", wxPENSTYLE_SOLID)));
    return true;
}

bool readFont(const wxXmlNode* parent, const wxString& name, wxFont& font) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    wxString face;
    readAttribute(node, "name", face);
    // Starting from false means that a missing attribute clears an underline the caller's font
    // already had.
    bool underlined = false;
    readBoolAttribute(node, "underlined", underlined);
    // The parts that are not read keep the font's present values, so an invalid font first needs a
    // complete one to start from.
    if (!font.IsOk())
        font = *wxNORMAL_FONT;
    // Values the toolkit refuses (with an assertion) leave that part as it was;
    // an empty face would also reset the size on GTK.
    if (!face.empty())
        font.SetFaceName(face);
    // Sizes beyond any page overflow Pango's fixed-point sizes.
    const int pointSize = intAttribute(node, "pointsize", 0);
    // The fallback 0 lies outside what the size, style and weight tests accept, so a missing
    // attribute and a refused value both leave that part alone.
    if (pointSize > 0 && pointSize <= 10000)
        font.SetPointSize(pointSize);
    const int style = intAttribute(node, "style", 0);
    if (style == wxFONTSTYLE_NORMAL || style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT)
        font.SetStyle(static_cast<wxFontStyle>(style));
    const int weight = intAttribute(node, "weight", 0);
    // Any number in the range counts, not just the toolkit's named weights, matching the numeric
    // weight that writeFont stores.
    if (weight >= 1 && weight <= 1000)
        font.SetNumericWeight(weight);
    font.SetUnderlined(underlined);
    return true;
}

bool readIntPoint(const wxXmlNode* parent, const wxString& name, wxPoint& point) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    // The current coordinate is its own fallback: (3, 4) read from a node with only x="7" becomes
    // (7, 4).
    point.x = intAttribute(node, "x", point.x);
    point.y = intAttribute(node, "y", point.y);
    return true;
}

bool readFileNameNode(const wxXmlNode* parent, const wxString& name, wxFileName& fileName) {
    const wxXmlNode* node = findChildNode(parent, name);
    if (!node)
        return false;
    wxString path, fullName;
    readAttribute(node, "path", path);
    readAttribute(node, "name", fullName);
    // Written apart, the name never holds a separator: one that does is a
    // damaged file (and the toolkit would assert on it).
    if (fullName.find_first_of(wxFileName::GetPathSeparators()) != wxString::npos)
        throw CWXError("The file name \"" + fullName + "\" holds a path.");
    // Assigned last, so the caller's file name is unchanged when the check above throws.
    fileName = wxFileName(path, fullName);
    return true;
}

}  // namespace wxutil
