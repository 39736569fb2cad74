// peru/wxutil/xml_attributes.h: attributes and child elements of the toolkit's
// XML nodes, as the editor's XML files use them.
#pragma once

#include <vector>

#include <wx/string.h>

#include "peru_wxutil_export.h"

class wxXmlNode;

namespace wxutil {

/// Replaces the attribute; an empty value removes it.
PERU_WXUTIL_EXPORT void setXmlAttribute(wxXmlNode* node, const wxString& name,
                                        const wxString& value);
PERU_WXUTIL_EXPORT wxString getXmlAttribute(const wxXmlNode* node, const wxString& name,
                                            const wxString& defaultValue);
/// Writes "true" or "false".
PERU_WXUTIL_EXPORT void setXmlBoolAttribute(wxXmlNode* node, const wxString& name, bool value);
/// True only for "true" in any letter case; the default when missing.
PERU_WXUTIL_EXPORT bool getXmlBoolAttribute(const wxXmlNode* node, const wxString& name,
                                            bool defaultValue);
PERU_WXUTIL_EXPORT void setXmlIntAttribute(wxXmlNode* node, const wxString& name, int value);
/// The leading decimal number of the value (as atoi reads it, limited to
/// the int range); 0 for a value that does not start with one; the default
/// when missing.
PERU_WXUTIL_EXPORT int getXmlIntAttribute(const wxXmlNode* node, const wxString& name,
                                          int defaultValue);
/// The value read as a number ("." decimal point, whatever the locale); a
/// missing attribute gives the default rounded to six significant digits.
/// A value that is not a number raises `peru::CParseError`.
PERU_WXUTIL_EXPORT double getXmlDoubleAttribute(const wxXmlNode* node, const wxString& name,
                                                double defaultValue);

/// Makes `child` the last child of `node` (the node takes ownership).
PERU_WXUTIL_EXPORT void appendXmlChild(wxXmlNode* node, wxXmlNode* child);
/// The first child element named exactly `name`; null when none.
PERU_WXUTIL_EXPORT wxXmlNode* findXmlChild(const wxXmlNode* node, const wxString& name);
/// Appends the child elements named `name` (every child element for an
/// empty name) in child order; `children` is not emptied first.
PERU_WXUTIL_EXPORT void findXmlChildren(const wxXmlNode* node, const wxString& name,
                                        std::vector<wxXmlNode*>& children);

}  // namespace wxutil
