// peru/wxutil/xml_values.h: numbers and toolkit values (colour, brush, pen,
// font, integer point, file name) as XML attributes and child nodes, the
// same under every locale: "." as decimal point, "true" and "false".
// Readers answer false and keep the caller's value when the attribute or
// node is absent.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "peru_wxutil_export.h"

class wxBrush;
class wxColour;
class wxFileName;
class wxFont;
class wxPen;
class wxPoint;
class wxXmlNode;

namespace wxutil {

PERU_WXUTIL_EXPORT void setXmlInt64Attribute(wxXmlNode* node, const wxString& name, int64_t value);
/// "%g" (six significant digits), "." as decimal point.
PERU_WXUTIL_EXPORT void setXmlAttributeDouble(wxXmlNode* node, const wxString& name, double value);
/// The C library's decimal reading: `value` always gets the leading number
/// (0 without one); true only when the whole text was one.
PERU_WXUTIL_EXPORT bool getXmlAttributeLong(const wxXmlNode* node, const wxString& name,
                                            long& value);
/// The whole text as a 64-bit number; trailing characters raise
/// `peru::CParseError`.
PERU_WXUTIL_EXPORT bool getXmlAttributeInt64(const wxXmlNode* node, const wxString& name,
                                             int64_t& value);
/// `value` becomes true for "true" in any letter case, else false; the
/// answer is the new value.
PERU_WXUTIL_EXPORT bool readBoolAttribute(const wxXmlNode* node, const wxString& name, bool& value);
/// An empty text also answers false; otherwise as `parseDouble` unbounded.
PERU_WXUTIL_EXPORT bool getXmlAttributeDouble(const wxXmlNode* node, const wxString& name,
                                              double& value);
/// The locale's decimal point and every "," read as "."; the whole text
/// must be a finite number, else `value` is 0 and the answer false. Bounds
/// of -1 or less are no bounds.
PERU_WXUTIL_EXPORT bool parseDouble(const wxString& text, double& value, double minimum,
                                    double maximum);

/// Child nodes: colour "red" "green" "blue" "alpha"; brush child "color" and
/// "style"; pen child "color", "style" and "width"; font "name" (left out
/// when empty), "pointsize", "style", "weight", "underlined"; integer point
/// "x" "y"; file name "path" and "name" (each left out when empty).
PERU_WXUTIL_EXPORT void writeColour(wxXmlNode* parent, const wxString& name,
                                    const wxColour& colour);
PERU_WXUTIL_EXPORT void writeBrush(wxXmlNode* parent, const wxString& name, const wxBrush& brush);
PERU_WXUTIL_EXPORT void writePen(wxXmlNode* parent, const wxString& name, const wxPen& pen);
PERU_WXUTIL_EXPORT void writeFont(wxXmlNode* parent, const wxString& name, const wxFont& font);
PERU_WXUTIL_EXPORT void writeIntPoint(wxXmlNode* parent, const wxString& name,
                                      const wxPoint& point);
PERU_WXUTIL_EXPORT void writeFileNameNode(wxXmlNode* parent, const wxString& name,
                                          const wxFileName& fileName);

/// A missing channel reads 0 (no "alpha": fully transparent).
PERU_WXUTIL_EXPORT bool readColour(const wxXmlNode* parent, const wxString& name, wxColour& colour);
/// A missing style reads solid.
PERU_WXUTIL_EXPORT bool readBrush(const wxXmlNode* parent, const wxString& name, wxBrush& brush);
/// A missing style reads solid, a missing width 1.
PERU_WXUTIL_EXPORT bool readPen(const wxXmlNode* parent, const wxString& name, wxPen& pen);
/// Face, size, style and weight only when present and valid (the toolkit
/// refuses others); the underline always.
PERU_WXUTIL_EXPORT bool readFont(const wxXmlNode* parent, const wxString& name, wxFont& font);
/// Only the attributes present replace their values.
PERU_WXUTIL_EXPORT bool readIntPoint(const wxXmlNode* parent, const wxString& name, wxPoint& point);
/// A name that holds a path separator throws `CWXError` (it is never written so).
PERU_WXUTIL_EXPORT bool readFileNameNode(const wxXmlNode* parent, const wxString& name,
                                         wxFileName& fileName);

}  // namespace wxutil
