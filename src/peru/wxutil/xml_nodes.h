// peru/wxutil/xml_nodes.h: finding and adding child nodes and reading plain
// attributes, as the graphics XML forms do it (names without regard to
// case). The exact-name lookups are in xml_attributes.h.
#pragma once

#include <wx/string.h>

#include "peru_wxutil_export.h"

class wxXmlNode;

namespace wxutil {

/// The first child of any kind whose name equals `name` ignoring case; null
/// when none.
PERU_WXUTIL_EXPORT wxXmlNode* findChildNode(const wxXmlNode* parent, const wxString& name);
/// A new empty element appended as the last child; owned by the parent.
PERU_WXUTIL_EXPORT wxXmlNode* addXmlChild(wxXmlNode* parent, const wxString& name);
/// A new empty CDATA section appended as the last child; the caller sets its
/// content.
PERU_WXUTIL_EXPORT wxXmlNode* addXmlCDataChild(wxXmlNode* parent, const wxString& name);
/// The attribute's value into `value`; false and `value` untouched when
/// absent.
PERU_WXUTIL_EXPORT bool readAttribute(const wxXmlNode* node, const wxString& name, wxString& value);

}  // namespace wxutil
