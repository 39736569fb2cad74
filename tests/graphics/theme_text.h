// One paragraph of white text in the shipped themes' font, as the text element tests lay out.
#pragma once

#include <wx/font.h>
#include <wx/richtext/richtextbuffer.h>

namespace graphics::test {

inline wxRichTextBuffer themeText(const wxString& text, int points,
                                  wxFontWeight weight = wxFONTWEIGHT_NORMAL) {
    wxRichTextBuffer buffer;
    wxRichTextAttr style;
    style.SetFontFaceName("DejaVu Sans");
    style.SetFontPointSize(points);
    style.SetFontWeight(weight);
    style.SetTextColour(*wxWHITE);
    buffer.SetBasicStyle(style);
    buffer.AddParagraph(text);
    // The runs carry the font, as the themes' texts do: an element's buffer factory gives
    // the copy it keeps a basic style of its own.
    buffer.SetStyle(buffer.GetOwnRange(), style);
    return buffer;
}

}  // namespace graphics::test
