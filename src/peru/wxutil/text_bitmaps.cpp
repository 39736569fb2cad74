// peru/wxutil/text_bitmaps.cpp: text pictures: the letters are drawn on the
// picture and, in white, on a black mask whose red channel becomes the
// picture's alpha.
#include "peru/wxutil/text_bitmaps.h"

#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

namespace wxutil {

namespace {

// Measures a text, sizes a picture from the result, draws picture and mask at that one size, and
// merges them in a last step that writes the alpha. The two hard-edged renderers share the
// measuring, splitting and drawing helpers; the glow path measures its text as one line, uses the
// picture as its own mask and keeps smooth edges. Drawing is done in inner scopes, so that each
// device context has released its bitmap before the bitmap is converted to an image. Nothing is
// kept between calls.
struct STextExtent {
    int width = 0;
    int height = 0;
    // The vertical step from one drawn line to the next: at 15, with an offset of y = 1, lines
    // start at 1, 16 and 31.
    int lineHeight = 0;
};

STextExtent measureLines(const wxFont& font, const wxString& text) {
    // Measuring needs a device context with a bitmap selected, but draws nothing, so one pixel is
    // enough.
    wxBitmap scratch(1, 1, 24);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    STextExtent extent;
    wxCoord width = 0, height = 0, lineHeight = 0;
    dc.GetMultiLineTextExtent(text, &width, &height, &lineHeight);
    extent.width = width;
    extent.height = height;
    extent.lineHeight = lineHeight;
    return extent;
}

std::vector<wxString> splitLines(const wxString& text) {
    std::vector<wxString> lines;
    // In this mode neighbouring line breaks count as one, so "a\n\nb" gives two lines and "b" is
    // drawn directly below "a".
    wxStringTokenizer tokenizer(text, "\n", wxTOKEN_DEFAULT);
    while (tokenizer.HasMoreTokens())
        lines.push_back(tokenizer.GetNextToken());
    return lines;
}

void fill(wxMemoryDC& dc, const wxColour& colour) {
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
}

/// Draws every line at (x, y + k * lineHeight) for each offset.
void drawLines(wxMemoryDC& dc, const std::vector<wxString>& lines, int lineHeight,
               const std::vector<wxPoint>& offsets, const wxColour& colour) {
    dc.SetTextForeground(colour);
    for (size_t k = 0; k < lines.size(); ++k)
        for (const wxPoint& offset : offsets)
            dc.DrawText(lines[k], offset.x, offset.y + static_cast<int>(k) * lineHeight);
}

/// The picture with its alpha from the mask's red channel, limited to
/// `maximumAlpha`. With `covered`, a pixel is either covered (the maximum)
/// or empty: the look of text drawn without antialiasing.
wxBitmap withMaskAlpha(const wxBitmap& picture, const wxBitmap& mask, unsigned char maximumAlpha,
                       bool covered) {
    wxImage image = picture.ConvertToImage();
    const wxImage maskImage = mask.ConvertToImage();
    // A 24-bit picture brings no alpha channel, and SetAlpha needs one; InitAlpha may only be
    // called while there is none.
    if (!image.HasAlpha())
        image.InitAlpha();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            unsigned char red = maskImage.GetRed(x, y);
            // Cuts smooth edges at the middle: a red of 127 becomes 0 and one of 128 becomes 255.
            if (covered)
                red = red >= 128 ? 255 : 0;
            // A limit, not a scale: with a maximum of 180, a red of 255 gives 180, while an uncut
            // red of 100 stays 100.
            image.SetAlpha(x, y, std::min(maximumAlpha, red));
        }
    return wxBitmap(image);
}

/// Text pictures of an empty text still have one (transparent) pixel.
wxSize pictureSize(int width, int height) {
    // A bitmap of zero width or height would not be valid.
    return wxSize(std::max(width, 1), std::max(height, 1));
}

}  // namespace

wxFont makeNonAntialiasedFont(const wxFont& font) { return font; }

wxBitmap renderTextBitmap(const wxFont& font, const wxColour& colour, unsigned char maximumAlpha,
                          const wxString& text) {
    const wxFont plain = makeNonAntialiasedFont(font);
    const STextExtent extent = measureLines(plain, text);
    const std::vector<wxString> lines = splitLines(text);
    const wxSize size = pictureSize(extent.width, extent.height);
    const std::vector<wxPoint> at = {{1, 1}};
    wxBitmap picture(size, 24), mask(size, 24);
    {
        // Every pixel is the colour; the mask alone says where letters are.
        wxMemoryDC dc(picture);
        fill(dc, colour);
    }
    {
        wxMemoryDC dc(mask);
        dc.SetFont(plain);
        fill(dc, *wxBLACK);
        // White on black puts the letter's coverage into the red channel, whatever colour the
        // picture has.
        drawLines(dc, lines, extent.lineHeight, at, *wxWHITE);
    }
    return withMaskAlpha(picture, mask, maximumAlpha, true);
}

wxBitmap renderOutlinedTextBitmap(const wxFont& font, unsigned char maximumAlpha,
                                  const wxString& text, const wxColour& textColour,
                                  const wxColour& outlineColour) {
    const wxFont plain = makeNonAntialiasedFont(font);
    const STextExtent extent = measureLines(plain, text);
    const std::vector<wxString> lines = splitLines(text);
    // One more pixel on each side, for the copies drawn one pixel away from the centre.
    const wxSize size = pictureSize(extent.width + 2, extent.height + 2);
    std::vector<wxPoint> around;
    // Nine offsets from (0, 0) to (2, 2): the letter's own place at (1, 1) and its eight
    // neighbours. Together they widen the mask by one pixel in every direction.
    for (int dx = 0; dx <= 2; ++dx)
        for (int dy = 0; dy <= 2; ++dy)
            around.push_back({dx, dy});
    const std::vector<wxPoint> centre = {{1, 1}};
    wxBitmap picture(size, 24), mask(size, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetFont(plain);
        fill(dc, outlineColour);  // the outline needs no drawing of its own
        // Covers the outline colour only where the letters themselves are; the ring that the mask
        // adds around them keeps the fill.
        drawLines(dc, lines, extent.lineHeight, centre, textColour);
    }
    {
        wxMemoryDC dc(mask);
        dc.SetFont(plain);
        fill(dc, *wxBLACK);
        drawLines(dc, lines, extent.lineHeight, around, *wxWHITE);
        drawLines(dc, lines, extent.lineHeight, centre, *wxWHITE);
    }
    return withMaskAlpha(picture, mask, maximumAlpha, true);
}

wxBitmap makeTextBitmap(const wxFont& font, unsigned char maximumAlpha, const wxString& text) {
    return renderOutlinedTextBitmap(font, maximumAlpha, text, *wxBLACK, wxColour(200, 200, 200));
}

void makeGlowTextBitmaps(const wxFont& font, const wxString& text, const wxColour& textColour,
                         const wxColour& glowColour, double strength, wxBitmap& textBitmap,
                         wxBitmap& glowBitmap) {
    wxCoord width = 0, height = 0;
    {
        wxBitmap scratch(1, 1, 24);
        wxMemoryDC dc(scratch);
        dc.SetFont(font);
        dc.GetTextExtent(text, &width, &height);
    }
    // Leaves 5 pixels on each side of the text, so the blur of radius 2 has room to spread.
    const wxSize size(width + 10, height + 10);
    // The picture is its own mask.
    wxBitmap picture(size, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetFont(font);
        // Black has no red, so the background becomes fully transparent when the picture serves as
        // mask.
        fill(dc, *wxBLACK);
        dc.SetTextForeground(textColour);
        dc.DrawText(text, 5, 5);
    }
    // With `covered` off, the grey steps of antialiased edges survive as partial alpha.
    const wxBitmap text255 = withMaskAlpha(picture, picture, 255, false);
    textBitmap = text255;

    // The blur spreads the alpha beyond the letters as well, which forms the glow; `textBitmap`
    // keeps its sharp pixels.
    wxImage glow = text255.ConvertToImage().Blur(2);
    for (int y = 0; y < glow.GetHeight(); ++y)
        for (int x = 0; x < glow.GetWidth(); ++x) {
            const unsigned char alpha = glow.GetAlpha(x, y);
            if (alpha == 0)
                continue;
            // The blurred colours are replaced, so that only the alpha shapes the glow.
            glow.SetRGB(x, y, glowColour.Red(), glowColour.Green(), glowColour.Blue());
            // At a strength of 1.5 an alpha of 100 becomes 150, and one of 200 would be 300 and is
            // held at 255. The limits come before the cast because a larger value does not fit an
            // unsigned char.
            glow.SetAlpha(
                x, y, static_cast<unsigned char>(std::min(255.0, std::max(0.0, alpha * strength))));
        }
    glowBitmap = wxBitmap(glow);
}

}  // namespace wxutil
