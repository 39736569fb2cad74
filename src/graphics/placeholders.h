// graphics/placeholders.h: "%NAME%" placeholders in one text, such as the
// name of an undoable action inside a menu text.
#pragma once

#include <wx/string.h>

#include "graphics_export.h"

namespace graphics {

/// A copy of `text`.
GRAPHICS_EXPORT wxString concatText(const wxString& text);
/// Replaces every "%" `name` "%" in `text` by `value`; true when one was
/// there.
GRAPHICS_EXPORT bool replacePlaceholder(wxString& text, const wxString& name,
                                        const wxString& value);
/// The value in decimal.
GRAPHICS_EXPORT bool replacePlaceholder(wxString& text, const wxString& name, int value);
GRAPHICS_EXPORT wxString replacePlaceholderCopy(const wxString& text, const wxString& name,
                                                const wxString& value);

}  // namespace graphics
