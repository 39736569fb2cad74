// med/text_effect.cpp: the picture-information text effect's value.
#include "med/text_effect.h"

namespace med {

// Starts with the same font that reset() restores.
CTextEffect::CTextEffect() : m_font(defaultFont()) {}

void CTextEffect::reset() {
    m_showTextEffect = false;
    m_date = false;
    m_filename = false;
    m_dimensions = false;
    m_enabled = false;
    m_textColour = *wxBLACK;
    m_font = defaultFont();
}

// The size is in points; the Swiss family guides the choice of a substitute where Arial is not
// installed.
wxFont CTextEffect::defaultFont() {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
}

}  // namespace med
