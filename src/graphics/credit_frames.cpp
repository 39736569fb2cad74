// graphics/credit_frames.cpp
#include "graphics/credit_frames.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/colour_functions.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_element.h"
#include "graphics/graphic_text.h"
#include "graphics/matrix_stack.h"
#include "graphics/paint_context.h"
#include "graphics/text_fit.h"

namespace graphics {

namespace {

const wxString kTransparentBackground = "bt_transparent";

/// How far below its bounding rectangle's top an element draws: a level text no further
/// than its last line, which its box clips.
double drawnHeight(CGraphicElement& element, double boxHeight) {
    peru::P<CGraphicText> text = toGraphicText(&element);
    // Only level text can be cut at its last line. A turned text, like any other kind of element,
    // counts with its full box.
    if (!text || std::fabs(text->getRotation()) > 0.001)
        return boxHeight;
    const wxRichTextBuffer* buffer = text->getRichTextBuffer();
    if (!buffer)
        return 0;
    return std::min(boxHeight, laidOutTextHeight(*buffer, text->getSize().x));
}

}  // namespace

// An explicit content box wins. Otherwise the area spans what the elements draw: a box at 100
// whose text is 120 high and a picture from 50 to 70 give top 50 and height 170. No elements give
// height 0.
SRect scrollingCreditsArea(CGraphicContainer& document) {
    if (document.hasContentBox())
        return document.getContentBox();
    double top = 0, bottom = 0;
    bool found = false;
    for (int i = 0; i < document.getCount(); ++i) {
        const peru::P<CGraphicElement> element = document.getElement(i);
        const SRect box = element->getBoundingRect();
        const double elementTop = box.y;
        const double elementBottom = elementTop + drawnHeight(*element, box.height);
        // The first element sets both limits. Starting from 0 instead would stretch the area to 0
        // when all elements lie below it.
        top = found ? std::min(top, elementTop) : elementTop;
        bottom = found ? std::max(bottom, elementBottom) : elementBottom;
        found = true;
    }
    return SRect(0, top, kScrollingCreditsWidth, std::max(0.0, bottom - top));
}

// The caller owns the result, which is null for a side below 1. Longer sides are cut to
// kMaxCreditFrameSide, and the source is copied unscaled to the top left.
wxBitmap* makeBitmap(int width, int height, const wxBitmap* source) {
    if (width < 1 || height < 1)
        return nullptr;
    auto* bitmap = new wxBitmap(createAlphaBitmap(std::min(width, kMaxCreditFrameSide),
                                                  std::min(height, kMaxCreditFrameSide)));
    if (source && source->IsOk()) {
        wxMemoryDC dc(*bitmap);
        dc.DrawBitmap(*source, 0, 0, false);
    }
    return bitmap;
}

wxBitmap* renderTiledBitmap(CGraphicBitmapTiling* tiling, int width, int height, double duration,
                            const wxBitmap* background, const SRect& content, SPoint window,
                            double position) {
    wxBitmap* bitmap = makeBitmap(width, height, background);
    if (!bitmap || !tiling || !(duration > 0))
        return bitmap;
    // Moves the window from just above the content to just below it. With a content height of 1000
    // at y = 0 and a window height of 200, y is -200 at the start, 1200 * 0.5 - 200 = 400 halfway
    // and 1000 at the end.
    const SRect view(content.x,
                     (content.height + window.y) * (position / duration) + content.y - window.y,
                     window.x, window.y);
    wxMemoryDC dc(*bitmap);
    tiling->paint(dc, view);
    return bitmap;
}

// Opacity follows a quarter sine wave up at the start of the slot and down at its end. The peak of
// 270 lies above 255, so full opacity is reached after about 79 percent of the fade and then held
// by the limit.
uint8_t fadeAlpha(double t, double slot, double fade, int maxAlpha) {
    const int limit = std::clamp(maxAlpha, 0, 255);
    double a;
    if (t <= fade)
        a = 270 * std::sin((t / fade) * M_PI / 2);
    else if (slot - t <= fade)
        a = 270 * std::sin(((slot - t) / fade) * M_PI / 2);
    else
        return static_cast<uint8_t>(limit);
    // A zero fade, or a time outside the slot, gives no opacity rather than
    // an undefined conversion.
    if (!(a > 0))
        return 0;
    return static_cast<uint8_t>(std::min(a, static_cast<double>(limit)));
}

// Lowers alpha values above the limit and keeps smaller ones, so transparent parts stay
// transparent. The caller owns the new bitmap.
wxBitmap* limitAlpha(const wxBitmap& bitmap, int alpha) {
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const auto limit = static_cast<unsigned char>(std::clamp(alpha, 0, 255));
    unsigned char* values = image.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i)
        values[i] = std::min(values[i], limit);
    return new wxBitmap(image, 32);
}

void renderDocumentArea(wxBitmap& bitmap, CGraphicContainer& container, double width,
                        double height, const SRect& area) {
    if (!(area.width > 0) || !(area.height > 0) || !(width > 0) || !(height > 0))
        return;
    // The smaller ratio keeps the proportions: an area of 200 by 100 in a 400 by 400 target gets
    // scale 2 and fills the upper 400 by 200.
    const double scale = std::min(width / area.width, height / area.height);
    CMatrixStack stack;
    stack.pushTransform(SMatrix::makeScale(scale, scale));
    // The translation is pushed after the scale so that the area's corner is first moved to the
    // origin and then scaled.
    stack.pushTransform(SMatrix::makeTranslation(-area.x, -area.y));
    // Tiles and frames start transparent, so plain drawing gives what an OR
    // of the colours would.
    TEffectDC<wxMemoryDC, wxBitmap&> dc(bitmap);
    SPaintContext context(&dc, nullptr);
    context.matrix = stack.getCurrent();
    context.targetRect = SRect(0, 0, width, height);
    context.visibleRect = context.targetRect;
    context.scale = 1.0;
    container.paintInRect(context, area);
}

// Each document gets an equal slot with a tenth of it for each fade. Three documents in 30 seconds
// have slots of 10 and fades of 1, so position 12 shows the second at t = 2. The caller owns the
// frame; null means there is none.
wxBitmap* renderFadingFrame(const SFadingFrameParameters& p) {
    const auto n = static_cast<double>(p.documents.size());
    if (p.documents.empty() || !(p.duration > 0) || p.width < 1 || p.height < 1)
        return nullptr;
    const double slot = p.duration / n;
    const double fade = slot / 5 * 0.5;
    // Past the end there is no frame; checked first, so the slot count stays bounded.
    if (!(p.position / slot <= n + 1))
        return nullptr;
    double t = p.position;
    size_t i = 0;
    // A position exactly on a boundary still belongs to the earlier slot: with slots of 10,
    // position 10 gives the first document at t = 10, where it has faded out.
    while (t > slot) {
        t -= slot;
        ++i;
    }
    if (i >= p.documents.size())
        return nullptr;
    const int width = std::min(p.width, kMaxCreditFrameSide);
    const int height = std::min(p.height, kMaxCreditFrameSide);
    // The first document's content box is used for all of them, so scale and position do not jump
    // from one to the next.
    const SRect area = p.documents[0]->getContentBox();
    std::unique_ptr<wxBitmap> document(makeBitmap(width, height, nullptr));
    renderDocumentArea(*document, *p.documents[i], width, height, area);
    // Over a background the document fades up to full opacity and p.maxAlpha is not used. A
    // transparent frame is the faded document alone, limited by p.maxAlpha.
    if (p.backgroundType != kTransparentBackground) {
        wxBitmap* frame = makeBitmap(width, height, p.background);
        std::unique_ptr<wxBitmap> faded(limitAlpha(*document, fadeAlpha(t, slot, fade, 255)));
        {
            // The block releases the frame from the DC before it is returned.
            wxMemoryDC dc(*frame);
            dc.DrawBitmap(*faded, 0, 0, false);
        }
        return frame;
    }
    return limitAlpha(*document, fadeAlpha(t, slot, fade, p.maxAlpha));
}

}  // namespace graphics
