/*
 * Fills percent-delimited names in a text; the integer and the copying form both go through the
 * string overload, so matching is the same in each.
 */
#include "graphics/placeholders.h"

namespace graphics {

wxString concatText(const wxString& text) { return wxString() + text; }

bool replacePlaceholder(wxString& text, const wxString& name, const wxString& value) {
    // Replace returns the number of hits, so several still give one true.
    return text.Replace("%" + name + "%", value) > 0;
}

bool replacePlaceholder(wxString& text, const wxString& name, int value) {
    return replacePlaceholder(text, name, wxString::Format("%d", value));
}

wxString replacePlaceholderCopy(const wxString& text, const wxString& name,
                                const wxString& value) {
    wxString copy = text;
    replacePlaceholder(copy, name, value);
    return copy;
}

}  // namespace graphics
