// graphics/image_painter.cpp: nine-patch and tiling rules and their two
// drawing back ends.
#include "graphics/image_painter.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "graphics/effect_graphics_context.h"

namespace graphics {
namespace {

// A null source stands for the whole bitmap. A given one must lie inside the bitmap, as
// GetSubBitmap requires.
wxBitmap partOf(const wxBitmap& bitmap, const wxRect* source) {
    return source ? bitmap.GetSubBitmap(*source) : bitmap;
}

// Sizes can turn negative when the margins are larger than the picture or the target. Such pieces
// are left out.
bool positive(const wxRect& r) { return r.width > 0 && r.height > 0; }

/// Tiles are drawn one call each. Beyond this many, a small picture is first
/// repeated into a tile of at least kMinTileSide (within the area to fill),
/// so that a one-pixel picture over a large area costs hundreds of calls,
/// not millions.
constexpr int64_t kMaxTiles = 4096;
constexpr int kMinTileSide = 256;

/// `bitmap` repeated `across` times side by side and `down` times on top of
/// each other, with its alpha or mask.
wxBitmap repeatedTile(const wxBitmap& bitmap, int across, int down) {
    const wxImage image = bitmap.ConvertToImage();
    const int w = image.GetWidth(), h = image.GetHeight();
    // The pixels need no clearing, because the loops below write every row in full.
    wxImage tile(w * across, h * down, false);
    if (image.HasAlpha())
        tile.InitAlpha();
    for (int y = 0; y < tile.GetHeight(); ++y) {
        // Row y of the tile repeats row y % h of the picture. wxImage keeps three bytes per pixel
        // without padding, so a row starts at 3 * y * width.
        const unsigned char* from = image.GetData() + 3 * size_t(y % h) * w;
        unsigned char* to = tile.GetData() + 3 * size_t(y) * tile.GetWidth();
        for (int i = 0; i < across; ++i)
            std::copy(from, from + 3 * w, to + 3 * size_t(i) * w);
        if (image.HasAlpha()) {
            const unsigned char* alphaFrom = image.GetAlpha() + size_t(y % h) * w;
            unsigned char* alphaTo = tile.GetAlpha() + size_t(y) * tile.GetWidth();
            for (int i = 0; i < across; ++i)
                std::copy(alphaFrom, alphaFrom + w, alphaTo + size_t(i) * w);
        }
    }
    if (image.HasMask())
        tile.SetMaskColour(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
    return wxBitmap(tile, bitmap.GetDepth());
}

// Sampling and smoothing for one painting call, given back afterwards (the
// context's interpolation is not part of its saved state).
struct SSharpSampling {
    SSharpSampling(TEffectGraphicsContext* context, wxInterpolationQuality quality)
        : context(context ? context->getContext() : nullptr) {
        // A null context is allowed. The destructor then has nothing to restore either.
        if (!this->context)
            return;
        interpolation = this->context->GetInterpolationQuality();
        antialias = this->context->GetAntialiasMode();
        // Smoothing is turned off because softened borders would let the background show as thin
        // seams between adjoining pieces.
        this->context->SetAntialiasMode(wxANTIALIAS_NONE);
        this->context->SetInterpolationQuality(quality);
    }
    ~SSharpSampling() {
        if (!context)
            return;
        context->SetInterpolationQuality(interpolation);
        context->SetAntialiasMode(antialias);
    }

    wxGraphicsContext* context;
    wxInterpolationQuality interpolation = wxINTERPOLATION_DEFAULT;
    wxAntialiasMode antialias = wxANTIALIAS_DEFAULT;
};

}  // namespace

void CImagePainter::paint(const SRect& dest, const wxBitmap& bitmap, const SMargins& margins) {
    // Margins lose their fraction here, so 7.9 becomes 7. The order is left, top, right, bottom,
    // as paintNinePatch reads it.
    const int m[4] = {int(margins.left), int(margins.top), int(margins.right), int(margins.bottom)};
    paintNinePatch(dest.toWxRect(), bitmap, m);
}

void CImagePainter::tile(const SRect& dest, const wxBitmap& bitmap) {
    tileRect(dest.toWxRect(), bitmap);
}

void CImagePainter::paintNinePatch(const wxRect& d, const wxBitmap& bitmap, const int margins[4]) {
    if (!bitmap.IsOk())
        return;
    const int l = margins[0], t = margins[1], r = margins[2], b = margins[3];
    const int iw = bitmap.GetWidth(), ih = bitmap.GetHeight();
    // Without margins there is nothing to keep unstretched, so the picture is drawn as a single
    // piece.
    if (l == 0 && t == 0 && r == 0 && b == 0) {
        if (d.GetSize() == wxSize(iw, ih))
            drawImage(d.GetPosition(), bitmap, nullptr);
        else
            drawStretched(d, bitmap, nullptr);
        return;
    }
    // Margins are picture pixels and keep that thickness in the target. A 30 by 30 picture with
    // margins of 10 has a 10 by 10 centre. On a 100 by 50 target with an overlap of 1, that centre
    // is stretched to 82 by 32 and reaches one pixel into each neighbour.
    const int cw = iw - l - r, ch = ih - t - b, o = overlap;
    const struct {
        wxRect source;
        wxPoint at;
    } corners[4] = {{{0, 0, l, t}, {d.x, d.y}},
                    {{l + cw, 0, r, t}, {d.x + d.width - r, d.y}},
                    {{l + cw, t + ch, r, b}, {d.x + d.width - r, d.y + d.height - b}},
                    {{0, t + ch, l, b}, {d.x, d.y + d.height - b}}};
    for (const auto& corner : corners)
        if (positive(corner.source))
            drawImage(corner.at, bitmap, &corner.source);

    // On a target narrower than both side margins this goes negative: 15 - 10 - 10 without overlap
    // is -5. The top, bottom and centre pieces then drop out, while the corners are still drawn at
    // full size.
    const int innerWidth = d.width - l - r + 2 * o, innerHeight = d.height - t - b + 2 * o;
    const wxRect left(0, t, l, ch), leftDest(d.x, d.y + t - o, l, innerHeight);
    const wxRect right(l + cw, t, r, ch), rightDest(d.x + d.width - r, d.y + t - o, r, innerHeight);
    const wxRect top(l, 0, cw, t), topDest(d.x + l - o, d.y, innerWidth, t);
    const wxRect bottom(l, t + ch, cw, b),
        bottomDest(d.x + l - o, d.y + d.height - b, innerWidth, b);
    const wxRect centre(l, t, cw, ch),
        centreDest(d.x + l - o, d.y + t - o, innerWidth, innerHeight);
    if (positive(left) && positive(leftDest))
        drawStretched(leftDest, bitmap, &left);
    if (positive(right) && positive(rightDest))
        drawStretched(rightDest, bitmap, &right);
    // Only the top and bottom pieces follow edgeMode. The sides and the centre are stretched in
    // every mode.
    if (positive(top) && positive(topDest))
        drawEdge(topDest, bitmap, &top);
    if (positive(bottom) && positive(bottomDest))
        drawEdge(bottomDest, bitmap, &bottom);
    if (positive(centre) && positive(centreDest))
        drawStretched(centreDest, bitmap, &centre);
}

void CImagePainter::tileRect(const wxRect& d, const wxBitmap& picture) {
    if (!picture.IsOk())
        return;
    // The height needs no test, since the row loop below does not run for zero or less. The
    // picture sizes are divisors and loop steps, so zero must not get past this point.
    if (d.width <= 0 || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return;
    // Both quotients are rounded up to count the cut tiles at the far edges, in 64 bits so that a
    // large area does not overflow. A 1 by 1 picture over 1000 by 1000 counts a million tiles. It
    // is repeated into a 256 by 256 tile, which leaves 4 * 4 = 16 calls.
    const int64_t tiles = (int64_t(d.width) + picture.GetWidth() - 1) / picture.GetWidth() *
                          ((int64_t(d.height) + picture.GetHeight() - 1) / picture.GetHeight());
    // Whole repeats only, so every copy lies where a single tile would.
    auto repeats = [tiles](int side, int room) {
        if (tiles <= kMaxTiles || side >= kMinTileSide)
            return 1;
        // A side of 100 with enough room gives 256 / 100 = 2 repeats, a tile 200 wide. The lower
        // bound of 1 covers an area smaller than the picture.
        return std::max(1, std::min(kMinTileSide, room) / side);
    };
    const int across = repeats(picture.GetWidth(), d.width);
    const int down = repeats(picture.GetHeight(), d.height);
    const wxBitmap bitmap = across * down > 1 ? repeatedTile(picture, across, down) : picture;
    const int iw = bitmap.GetWidth(), ih = bitmap.GetHeight();
    for (int y = d.y; y < d.y + d.height; y += ih)
        for (int x = d.x; x < d.x + d.width; x += iw) {
            // The last column and row are cut to what is left: a width of 70 filled with 32 pixel
            // tiles ends in a piece 6 wide.
            const wxRect source(0, 0, std::min(iw, d.x + d.width - x),
                                std::min(ih, d.y + d.height - y));
            drawImage(wxPoint(x, y), bitmap, &source);
        }
}

void CImagePainter::drawImage(const wxPoint& at, const wxBitmap& bitmap, const wxRect* source) {
    const wxSize size = source ? source->GetSize() : bitmap.GetSize();
    // Drawing at natural size is a stretch to the same size, so a back end has to supply only
    // drawStretched.
    drawStretched(wxRect(at, size), bitmap, source);
}

void CImagePainter::drawEdge(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source) {
    // Any edgeMode other than 0 and 1 leaves the top and bottom pieces undrawn.
    if (edgeMode == 0)
        drawStretched(dest, bitmap, source);
    else if (edgeMode == 1)
        tileHorizontally(dest, bitmap, source);
}

void CImagePainter::tileHorizontally(const wxRect& dest, const wxBitmap& bitmap,
                                     const wxRect* source) {
    if (!bitmap.IsOk())
        return;
    const wxRect part = source ? *source : wxRect(bitmap.GetSize());
    if (part.width <= 0 || part.height <= 0)
        return;
    for (int x = dest.x; x < dest.x + dest.width; x += part.width) {
        // Only the width is cut, for the last copy. The height stays that of the source piece,
        // which in a nine-patch equals the target's.
        const wxRect piece(part.x, part.y, std::min(part.width, dest.x + dest.width - x),
                           part.height);
        drawImage(wxPoint(x, dest.y), bitmap, &piece);
    }
}

CImagePainterDC::CImagePainterDC(wxDC* dc, int /*flag*/) : m_dc(dc) {}

void CImagePainterDC::drawStretched(const wxRect& dest, const wxBitmap& bitmap,
                                    const wxRect* source) {
    if (!bitmap.IsOk())
        return;
    const wxBitmap part = partOf(bitmap, source);
    // Equal sizes skip the conversion to an image and the resampling, so the pixels reach the DC
    // unchanged.
    if (dest.GetSize() == part.GetSize()) {
        m_dc->DrawBitmap(part, dest.x, dest.y, true);
        return;
    }
    // DrawBitmap does not scale, so the piece is resized as an image first.
    wxImage image = part.ConvertToImage();
    image.Rescale(dest.width, dest.height, wxIMAGE_QUALITY_NORMAL);
    m_dc->DrawBitmap(wxBitmap(image), dest.x, dest.y, true);
}

CImagePainterContext::CImagePainterContext(TEffectGraphicsContext* context) : m_context(context) {}

void CImagePainterContext::paint(const SRect& dest, const wxBitmap& bitmap,
                                 const SMargins& margins) {
    // A picture stretched as a whole is smoothed. Nine-patch pieces are not, as blending at their
    // borders would make the joints visible. The object has to live until the painting is done,
    // because its destructor restores the context's settings.
    SSharpSampling sampling(m_context,
                            margins.isZero() ? wxINTERPOLATION_BEST : wxINTERPOLATION_NONE);
    CImagePainter::paint(dest, bitmap, margins);
}

void CImagePainterContext::tile(const SRect& dest, const wxBitmap& bitmap) {
    SSharpSampling sampling(m_context, wxINTERPOLATION_NONE);
    CImagePainter::tile(dest, bitmap);
}

void CImagePainterContext::drawStretched(const wxRect& dest, const wxBitmap& bitmap,
                                         const wxRect* source) {
    if (!m_context || !bitmap.IsOk())
        return;
    // The context scales the piece to the target itself, using the interpolation set for the
    // current paint or tile call.
    m_context->drawBitmap(partOf(bitmap, source), dest.x, dest.y, dest.width, dest.height);
}

}  // namespace graphics
