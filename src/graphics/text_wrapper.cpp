#include "graphics/text_wrapper.h"

#include <vector>

namespace graphics {
namespace {

const wxString kWordEnds = " ,:-?.";

/// The pieces of `text`, each ending after one of `ends` (the last one may
/// end without).
std::vector<wxString> splitKeepingEnds(const wxString& text, const wxString& ends) {
    std::vector<wxString> pieces;
    wxString current;
    for (wxUniChar c : text) {
        current += c;
        if (ends.Find(c) != wxNOT_FOUND) {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (!current.empty())
        pieces.push_back(current);
    return pieces;
}

}  // namespace

CTextWrapper::CTextWrapper(const wxFont& font, int /*flag*/) : m_bitmap(200, 200) {
    m_dc.SelectObject(m_bitmap);
    m_dc.SetFont(font);
}

CTextWrapper::~CTextWrapper() { m_dc.SelectObject(wxNullBitmap); }

wxString CTextWrapper::wrap(const wxString& text, int width) {
    wxString result;
    for (const wxString& line : splitKeepingEnds(text, "\n")) {
        wxCoord running = 0;
        for (const wxString& word : splitKeepingEnds(line, kWordEnds)) {
            // A line break that ends the line takes no room.
            wxString measured = word;
            if (measured.EndsWith("\n"))
                measured.RemoveLast();
            wxCoord wordWidth = 0, wordHeight = 0;
            if (!measured.empty())
                m_dc.GetTextExtent(measured, &wordWidth, &wordHeight);
            if (wordWidth > 0 && width < running + wordWidth) {
                result += '\n';
                running = 0;
            }
            result += word;
            running += wordWidth;
        }
    }
    return result;
}

}  // namespace graphics
