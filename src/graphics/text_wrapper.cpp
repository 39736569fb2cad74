// graphics/text_wrapper.cpp
#include "graphics/text_wrapper.h"

namespace graphics {

namespace {

const wxString kWordEnds = " ,:-?.";

}  // namespace

CTextWrapper::CTextWrapper(const wxFont& font) : m_bitmap(200, 200), m_dc(m_bitmap) {
    m_dc.SetFont(font);
}

CTextWrapper::~CTextWrapper() { m_dc.SelectObject(wxNullBitmap); }

wxString CTextWrapper::wrap(const wxString& text, int width) {
    wxString result;
    size_t pieceStart = 0;
    while (pieceStart <= text.length()) {
        size_t pieceEnd = text.find('\n', pieceStart);
        pieceEnd = pieceEnd == wxString::npos ? text.length() : pieceEnd + 1;
        const wxString piece = text.Mid(pieceStart, pieceEnd - pieceStart);
        int running = 0;
        size_t wordStart = 0;
        while (wordStart < piece.length()) {
            size_t wordEnd = piece.find_first_of(kWordEnds, wordStart);
            wordEnd = wordEnd == wxString::npos ? piece.length() : wordEnd + 1;
            const wxString word = piece.Mid(wordStart, wordEnd - wordStart);
            const int wordWidth = m_dc.GetTextExtent(word).x;
            if (width < running + wordWidth) {
                result += '\n';
                running = 0;
            }
            result += word;
            running += wordWidth;
            wordStart = wordEnd;
        }
        if (pieceEnd >= text.length())
            break;
        pieceStart = pieceEnd;
    }
    return result;
}

}  // namespace graphics
