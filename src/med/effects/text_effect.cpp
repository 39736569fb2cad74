// med/effects/text_effect.cpp: the picture-information text effect's value.
#include "med/effects/text_effect.h"

#include <wx/fontutil.h>

namespace med {

namespace {

const char* const kTextPositionNames[9] = {"tp_topLeft",    "tp_topCenter",    "tp_topRight",
                                           "tp_centerLeft", "tp_center",       "tp_centerRight",
                                           "tp_bottomLeft", "tp_bottomCenter", "tp_bottomRight"};

/// `parsed` (read from `written`) with the face name `written` names. The toolkit
/// puts its own face in place of one that is not installed ("Arial 12" reads back
/// as "Sans 12"), and a project must keep the face it was saved with. The face is
/// what `written` holds before the parsed font's style and size; it is taken only
/// when the result describes itself exactly as `written`.
wxFont withWrittenFace(const wxFont& parsed, const wxString& written) {
    wxString described = parsed.GetNativeFontInfoDesc();
    if (described == written)
        return parsed;
    wxString rest = written;
    for (const char* flag : {"underlined ", "strikethrough "}) {
        if (described.StartsWith(flag, &described) && !rest.StartsWith(flag, &rest))
            return parsed;
    }
    wxString tail;
    if (!described.StartsWith(parsed.GetFaceName(), &tail))
        return parsed;
    // The toolkit ends a face that looks like a style word with a comma.
    tail.StartsWith(",", &tail);
    tail.Trim(false);
    wxString face = rest;
    if (!tail.empty() && !rest.EndsWith(" " + tail, &face))
        return parsed;
    face.Trim();
    face.EndsWith(",", &face);
    face.Trim();
    if (face.empty())
        return parsed;
    wxNativeFontInfo info = *parsed.GetNativeFontInfo();
    info.SetFaceName(face);
    wxFont kept(parsed);
    kept.SetNativeFontInfo(info);
    return kept.IsOk() && kept.GetNativeFontInfoDesc() == written ? kept : parsed;
}

}  // namespace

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

wxFont CTextEffect::defaultFont() {
    return wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
}

wxFont CTextEffect::fontFromDescription(const wxString& nativeDescription, wxFontFamily family,
                                        int pointSize, wxFontStyle style, int weight) {
    // The Windows form ("0;-16;0;...;Arial") is fields split by ";", which
    // the toolkit here would take for a family name.
    const bool windowsForm = nativeDescription.Contains(";");
    wxFont font;
    if (nativeDescription.empty() || windowsForm || !font.SetNativeFontInfo(nativeDescription) ||
        !font.IsOk())
        font = defaultFont();
    else
        font = withWrittenFace(font, nativeDescription);
    // The toolkit keeps one family name: a generic family would replace the face.
    if (font.GetFaceName().empty())
        font.SetFamily(family);
    if (pointSize > 0)
        font.SetPointSize(pointSize);
    font.SetStyle(style);
    font.SetNumericWeight(weight);
    return font;
}

wxString textPositionName(int position) {
    return kTextPositionNames[position >= 0 && position < 9 ? position : 8];
}

int textPositionFromName(const wxString& name) {
    for (int position = 0; position < 8; ++position)
        if (name == kTextPositionNames[position])
            return position;
    return 8;
}

}  // namespace med
