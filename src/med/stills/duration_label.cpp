// med/stills/duration_label.cpp: label text, wrapping and the glyph-alpha rendering.
#include "med/stills/duration_label.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace med {

namespace {

const wxString kEllipsis = wxS("...");

/// The first line `text` breaks into at `limit` pixels: whole words while
/// they fit, a word longer than the line cut by characters. `more` tells
/// whether text is left over.
wxString firstWrappedLine(wxDC& dc, const wxString& text, int limit, bool& more) {
    const wxString firstParagraph = text.BeforeFirst('\n');
    more = firstParagraph.length() != text.length();
    if (limit <= 0)
        return firstParagraph;
    wxString line;
    size_t position = 0;
    while (position < firstParagraph.length()) {
        size_t wordEnd = firstParagraph.find(' ', position);
        if (wordEnd == wxString::npos)
            wordEnd = firstParagraph.length();
        const wxString candidate =
            line + (line.empty() ? wxString() : wxString(" ")) +
            firstParagraph.Mid(position, wordEnd - position);
        if (dc.GetTextExtent(candidate).x <= limit) {
            line = candidate;
            position = wordEnd + 1;
            continue;
        }
        if (line.empty()) {
            // One word wider than the line: as many characters as fit, at least one.
            size_t count = 1;
            while (position + count < wordEnd &&
                   dc.GetTextExtent(firstParagraph.Mid(position, count + 1)).x <= limit)
                ++count;
            line = firstParagraph.Mid(position, count);
            position += count;
        }
        more = true;
        break;
    }
    if (position < firstParagraph.length())
        more = true;
    return line;
}

/// Labels kept at most; more are drawn anew, after the kept ones are dropped.
constexpr size_t kMaxKeptDurationLabels = 512;

/// `label` drawn as `createDurationLabel` describes.
wxBitmap drawDurationLabel(const wxString& label, bool outlined) {
    // The glyphs are drawn white on black; their brightness becomes the alpha.
    const int border = outlined ? 1 : 0;
    wxBitmap scratch(1, 1);
    wxSize extent;
    {
        wxMemoryDC measure(scratch);
        measure.SetFont(*wxNORMAL_FONT);
        extent = measure.GetMultiLineTextExtent(label);
    }
    const int width = std::max(1, extent.x + 2 * border);
    const int height = std::max(1, extent.y + 2 * border);
    wxBitmap glyphs(width, height, 24);
    {
        wxMemoryDC dc(glyphs);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(label, border, border);
    }
    const wxImage drawn = glyphs.ConvertToImage();
    wxImage result(width, height);
    result.InitAlpha();
    unsigned char* rgb = result.GetData();
    unsigned char* alpha = result.GetAlpha();
    const unsigned char* source = drawn.GetData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = y * width + x;
            const unsigned char glyph = source[3 * index];
            unsigned char outline = 0;
            if (outlined) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < width && ny < height)
                            outline = std::max(outline, source[3 * (ny * width + nx)]);
                    }
            }
            // White where the glyph is, black in the outline around it.
            const unsigned char shade = outlined ? glyph : 255;
            rgb[3 * index] = rgb[3 * index + 1] = rgb[3 * index + 2] = shade;
            alpha[index] = std::max(glyph, outline);
        }
    }
    return wxBitmap(result, 32);
}

}  // namespace

wxString makeDurationLabelText(double seconds, const wxString& text, int widthLimit) {
    const wxString duration = wxString::FromCDouble(seconds, 1) + "s";
    if (text.empty())
        return duration;
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(*wxNORMAL_FONT);
    const int limit =
        widthLimit > 0 ? std::max(1, widthLimit - 2 * dc.GetTextExtent(kEllipsis).x - 16) : 0;
    bool more = false;
    wxString line = firstWrappedLine(dc, text, limit, more);
    if (more && !line.empty())
        line = line.Left(line.length() - 1) + kEllipsis;
    if (line.empty())
        return duration;
    return duration + " - " + line;
}

std::unique_ptr<wxBitmap> createDurationLabel(double seconds, const wxString& text,
                                              int widthLimit, bool outlined) {
    // Strips are rebuilt at every zoom step, mostly with labels drawn before:
    // a drawn label is kept and shared (bitmaps are reference counted and the
    // strips only draw them).
    // Never freed, so that no bitmap outlives the toolkit at exit.
    static auto* drawnLabels = new std::map<std::pair<wxString, bool>, wxBitmap>;
    const wxString label = makeDurationLabelText(seconds, text, widthLimit);
    wxBitmap& drawn = (*drawnLabels)[{label, outlined}];
    if (!drawn.IsOk()) {
        if (drawnLabels->size() > kMaxKeptDurationLabels) {
            drawnLabels->clear();
            return std::make_unique<wxBitmap>(drawDurationLabel(label, outlined));
        }
        drawn = drawDurationLabel(label, outlined);
    }
    return std::make_unique<wxBitmap>(drawn);
}

}  // namespace med
