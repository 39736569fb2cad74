// graphics/xml_values.h: the graphics layer's values as XML child nodes
// (rectangle, point, margins, fill) and the circular-text kinds. The
// toolkit values (colours, pens, fonts, ...) are in peru/wxutil/xml_values.h.
// Readers answer false and keep the caller's value when the node is absent.
#pragma once

#include <wx/string.h>

#include "graphics/fill.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"

class wxXmlNode;

namespace graphics {

/// "%d"; an attribute of the same name is replaced.
GRAPHICS_EXPORT void setXmlIntAttribute(wxXmlNode* node, const wxString& name, int value);

/// "x", "y", "width", "height".
GRAPHICS_EXPORT void writeRect(wxXmlNode* parent, const wxString& name, const SRect& rect);
/// "x", "y".
GRAPHICS_EXPORT void writePoint(wxXmlNode* parent, const wxString& name, const SPoint& point);
/// "left", "top", "right", "bottom" and their "-factor"s.
GRAPHICS_EXPORT void writeMargins(wxXmlNode* parent, const wxString& name, const SMargins& margins);
/// Colour children "start" and "end", attribute "ok"; kind and bitmap are
/// not written.
GRAPHICS_EXPORT void writeFill(wxXmlNode* parent, const wxString& name, const SFill& fill);

/// Each attribute present replaces its value (0 when it is no finite
/// number).
GRAPHICS_EXPORT bool readRect(const wxXmlNode* parent, const wxString& name, SRect& rect);
GRAPHICS_EXPORT bool readPoint(const wxXmlNode* parent, const wxString& name, SPoint& point);
GRAPHICS_EXPORT bool readMargins(const wxXmlNode* parent, const wxString& name, SMargins& margins);
/// "start", "end" and "ok" each only when present.
GRAPHICS_EXPORT bool readFill(const wxXmlNode* parent, const wxString& name, SFill& fill);

/// 0 "convex", 1 "concav"; other numbers raise `wxutil::CWXError`.
GRAPHICS_EXPORT wxString CircleTypeToXml(int type);
/// Compared ignoring case; other texts raise `wxutil::CWXError`.
GRAPHICS_EXPORT int CircleTypeFromXml(const wxString& text);

}  // namespace graphics
