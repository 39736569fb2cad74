// med/effects/text_effect.h: the picture-information text effect: which facts of a
// picture (date, file name, dimensions) are written over it, where, in which
// colour and font. The timeline builds its subtitles from it; the project
// file stores it.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "peru/object.h"
#include "med_export.h"

namespace med {

/// Reference counted (`peru::newObject`); a plain value with accessors whose
/// getters return copies. Main thread only (it holds a font); raises nothing.
class MED_EXPORT CTextEffect : public peru::CObject {
public:
    /// Nothing shown, bottom right, black, the default font.
    CTextEffect();

    bool isShown() const { return m_showTextEffect; }
    void setShown(bool shown) { m_showTextEffect = shown; }
    bool isDateShown() const { return m_date; }
    void setDateShown(bool shown) { m_date = shown; }
    bool isFilenameShown() const { return m_filename; }
    void setFilenameShown(bool shown) { m_filename = shown; }
    bool isDimensionsShown() const { return m_dimensions; }
    void setDimensionsShown(bool shown) { m_dimensions = shown; }
    /// Set by the text effect dialog when its OK changed anything; the main
    /// window rebuilds the slides' texts only then.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// 0 top left to 8 bottom right (row x 3 + column).
    int getPosition() const { return m_textPosition; }
    void setPosition(int position) { m_textPosition = position; }
    wxColour getColour() const { return m_textColour; }
    void setColour(const wxColour& colour) { m_textColour = colour; }
    wxFont getFont() const { return m_font; }
    void setFont(const wxFont& font) { m_font = font; }
    /// The placeholders "%DATE%", "%FILENAME%", "%DIMENSIONS%" joined by ";".
    wxString getText() const { return m_text; }
    void setText(const wxString& text) { m_text = text; }

    /// The four show flags and `enabled` off, black, the default font;
    /// position and text stay.
    void reset();

    /// 12-point Arial (a sans-serif face where Arial is missing).
    static wxFont defaultFont();
    /// The font of a stored native description; one this toolkit cannot
    /// read (a description written on Windows) gives the default font. A face
    /// that is not installed stays as written. The size, style and weight
    /// stored beside it are applied either way, the family only to a font
    /// without a face of its own.
    static wxFont fontFromDescription(const wxString& nativeDescription, wxFontFamily family,
                                      int pointSize, wxFontStyle style, int weight);

private:
    bool m_showTextEffect = false;
    bool m_date = false;
    bool m_filename = false;
    bool m_dimensions = false;
    bool m_enabled = false;
    int m_textPosition = 8;
    wxColour m_textColour = *wxBLACK;
    wxFont m_font;
    wxString m_text;
};

/// "tp_topLeft" .. "tp_bottomRight" for 0 to 8; "tp_bottomRight" for any
/// other value.
MED_EXPORT wxString textPositionName(int position);
/// 0 to 7 for the first eight names (exactly as written); 8 for anything else.
MED_EXPORT int textPositionFromName(const wxString& name);

}  // namespace med
