/*
 * Draws a line of caption text in which "font[...]" markers change the font weight and "img[...]"
 * markers place skin pictures. The text is cut at the picture markers first, and each stretch
 * between them is then cut at its font markers. Every piece reports the width it drew, which moves
 * the next one to the right. The weight is kept in the DC's font, so it carries on past a picture
 * and remains set after the call.
 */
#include "graphics/components/caption_markup.h"

#include <wx/dc.h>

#include "graphics/skin_manager.h"

namespace graphics::components {

namespace {
/// The positions of `opening` and of the "]" after it, or false when the
/// marker is not complete.
bool findMarker(const wxString& text, const wxString& opening, size_t& begin, size_t& close) {
    begin = text.find(opening);
    if (begin == wxString::npos)
        return false;
    // An opening without its "]" is no marker, so the callers draw it as ordinary text.
    close = text.find(']', begin + opening.length());
    return close != wxString::npos;
}

int drawPlainPiece(wxDC& dc, const wxString& text, int x, int y) {
    if (text.empty())
        return 0;
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height);
    dc.DrawText(text, x, y);
    return width;
}
}  // namespace

int drawFontMarkupText(wxDC& dc, const wxString& text, int x, int y) {
    static const wxString opening = "font[";
    wxString rest = text;
    int drawn = 0;
    size_t begin = 0, close = 0;
    while (findMarker(rest, opening, begin, close)) {
        drawn += drawPlainPiece(dc, rest.substr(0, begin), x + drawn, y);
        // In "Hi font[BOLD]you" begin is 3 and close is 12, so the keyword is the 12 - 3 - 5 = 4
        // characters from 8. An unknown keyword vanishes from the text and changes nothing.
        const wxString keyword = rest.substr(begin + opening.length(), close - begin - opening.length());
        wxFont font = dc.GetFont();
        if (keyword.CmpNoCase("BOLD") == 0 || keyword.CmpNoCase("LIGHT") == 0) {
            font.SetWeight(wxFONTWEIGHT_BOLD);
            dc.SetFont(font);
        } else if (keyword.CmpNoCase("NORMAL") == 0) {
            font.SetWeight(wxFONTWEIGHT_NORMAL);
            dc.SetFont(font);
        }
        rest = rest.substr(close + 1);
    }
    return drawn + drawPlainPiece(dc, rest, x + drawn, y);
}

void drawMarkupText(wxDC& dc, const wxString& text, int x, int y) {
    static const wxString opening = "img[";
    wxCoord lineWidth = 0, lineHeight = 0;
    dc.GetTextExtent(text, &lineWidth, &lineHeight);
    wxString rest = text;
    size_t begin = 0, close = 0;
    while (findMarker(rest, opening, begin, close)) {
        x += drawFontMarkupText(dc, rest.substr(0, begin), x, y);
        const wxString name = rest.substr(begin + opening.length(), close - begin - opening.length());
        const wxBitmap* picture = name.empty() ? nullptr : getSkinManager()->getBitmap(name, true);
        if (picture && picture->IsOk()) {
            // Centred on the line's height: with y = 10, a line of 16 and a picture of 24, the top
            // is 10 + 8 - 12 = 6. A picture that is not found takes no room.
            dc.DrawBitmap(*picture, x, y + lineHeight / 2 - picture->GetHeight() / 2, true);
            x += picture->GetWidth();
        }
        rest = rest.substr(close + 1);
    }
    drawFontMarkupText(dc, rest, x, y);
}

}  // namespace graphics::components
