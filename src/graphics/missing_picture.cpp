// graphics/missing_picture.cpp
#include "graphics/missing_picture.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics {

namespace {

constexpr int kDefaultSide = 16;
// A larger side in a name is refused, not clamped: 600x20_a.png gives the default square.
constexpr int kLargestSide = 512;

/// "32x32_burn_disc.png" -> 32 x 32; anything else -> the default square.
wxSize sizeFromName(const wxString& name) {
    long width = 0, height = 0;
    // BeforeFirst returns the whole string when the character is absent, so a prefix equal to the
    // name means there is no underscore.
    const wxString prefix = name.BeforeFirst('_');
    const wxString first = prefix.BeforeFirst('x');
    const wxString second = prefix.AfterFirst('x');
    // ToLong fails on empty or partly numeric text, so both parts must be whole numbers.
    if (prefix != name && first.ToLong(&width) && second.ToLong(&height) && width > 0 &&
        height > 0 && width <= kLargestSide && height <= kLargestSide)
        return wxSize(width, height);
    return wxSize(kDefaultSide, kDefaultSide);
}

}  // namespace

wxBitmap makeMissingPicture(const char* component, const wxString& path, bool fileExists) {
    const wxString why = fileExists ? "does not decode" : "is missing";
    peru::getLogManager()->logWarning(
        component, wxutil::fromWxString(wxString::Format(
                       "The skin picture \"%s\" %s; a drawn stand-in shows in its place", path, why)));
    // Only the file name is parsed, so underscores in folder names do not matter.
    return drawMissingPicture(sizeFromName(wxFileName(path).GetFullName()));
}

wxBitmap drawMissingPicture(const wxSize& size) {
    wxBitmap picture(size.x, size.y, 24);
    {
        // The inner block ends the DC, and with it the bitmap's selection, before the picture is
        // returned.
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(90, 90, 90)));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(208, 208, 208), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, size.x, size.y);
        dc.DrawLine(0, 0, size.x, size.y);
        // DrawLine leaves out its end point, so the end lies one step outside: at 16 x 16 the last
        // pixel drawn is (0, 15).
        dc.DrawLine(size.x - 1, 0, -1, size.y);
    }
    return picture;
}

}  // namespace graphics
