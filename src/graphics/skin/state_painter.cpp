// graphics/skin/state_painter.cpp: the 300 dpi raster and the text pass.
#include "graphics/skin/state_painter.h"

#include <algorithm>
#include <cmath>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "graphics/colour_functions.h"
#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/skin/layer.h"
#include "graphics/skin/state.h"

namespace graphics::skin {

namespace {

// Paints a skin state in one of two ways, chosen by the context's scale mode. In mode 1 all layers
// go straight to the target pixels. Otherwise the layers other than text are painted into a bitmap
// sized from the element's millimetres, the bitmap is stretched over the target, and the text
// layers follow in a second pass, so text ends up above the other kinds whatever the layer order.
// Redraw requests made while painting the bitmap are carried back to the caller's context.
constexpr double kRasterDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;

}  // namespace

wxBitmap createRaster(double width, double height) {
    const double limit = CStatePainter::kMaxRasterSide;
    // Written as negated comparisons so that NaN is refused along with sizes below one pixel.
    if (!(width >= 1) || !(height >= 1))
        return wxBitmap();
    // Limited before the cast, since converting a double too large for int is undefined. Fractions
    // are dropped: 600.7 becomes 600.
    return createAlphaBitmap(static_cast<int>(std::min(width, limit)),
                             static_cast<int>(std::min(height, limit)));
}

void takeRedrawRequest(SPaintContext& outer, const SPaintContext& nested) {
    // Zero means no request, so it must not win as the smallest delay: 0 and 40 give 40, 100 and
    // 40 give 40, 20 and 40 stay 20.
    if (nested.nextRedrawDelay > 0 &&
        (outer.nextRedrawDelay == 0 || nested.nextRedrawDelay < outer.nextRedrawDelay))
        outer.nextRedrawDelay = nested.nextRedrawDelay;
}

peru::P<CStatePainter> CStatePainter::create() { return peru::newObject<CStatePainter>(); }

void CStatePainter::paintState(CState& state, SPaintContext& context,
                               TEffectGraphicsContext& graphics, const SRect& rect,
                               ITextSource* text, IAnimationSource* animation,
                               ICustomLayerPainter* custom) {
    const SRect target = context.matrix.transformRect(rect);
    if (context.scaleMode == 1) {
        paintLayers(state, context, graphics, target, rect, text, animation, custom, 0xFF);
        return;
    }
    const wxRect cover = target.getPixelCover();
    // Layers' stored lengths are held to kMaxLayerLength each; their sums
    // may not grow the raster beyond it either.
    SPoint minimum = state.getMinSize(graphics, text, animation);
    minimum = SPoint(std::min(minimum.x, kMaxLayerLength), std::min(minimum.y, kMaxLayerLength));
    // A width of 50.8 mm gives 300 * 50.8 / 25.4 = 600 pixels, or more if the layers' minimum is
    // larger.
    const double width = std::max(kRasterDotsPerInch * rect.width / kMillimetresPerInch, minimum.x);
    const double height =
        std::max(kRasterDotsPerInch * rect.height / kMillimetresPerInch, minimum.y);
    m_lastBitmap = createRaster(width, height);
    if (!m_lastBitmap.IsOk())
        return;
    {
        TEffectDC<wxGCDC, wxBitmap&> dc(m_lastBitmap);
        peru::P<TEffectGraphicsContext> rasterGraphics = TEffectGraphicsContext::create(dc);
        SPaintContext raster = context.copyWithDC(&dc, context.owner);
        // The raster's pixels are already final, so nested painting must take the direct way.
        raster.scaleMode = 1;
        raster.graphicsContext = rasterGraphics.get();
        const SRect pixels(0, 0, m_lastBitmap.GetWidth(), m_lastBitmap.GetHeight());
        paintLayers(state, raster, *rasterGraphics, pixels, rect, text, animation, custom,
                    0xFF & ~kLayerText);
        // The raster context is a copy, so a delay set on it would be lost with the block.
        takeRedrawRequest(context, raster);
        // Pending drawing has to reach the bitmap before it is drawn below; the block then ends
        // the context and the DC that still use it.
        rasterGraphics->getContext()->Flush();
    }
    graphics.drawBitmap(m_lastBitmap, cover.x, cover.y, cover.width, cover.height);
    // Uses the whole-pixel cover the bitmap was drawn to, not the unrounded target, so that text
    // and picture share one centre.
    paintLayers(state, context, graphics, SRect(cover.x, cover.y, cover.width, cover.height), rect,
                text, animation, custom, kLayerText);
}

void CStatePainter::paintLayers(CState& state, SPaintContext& context,
                                TEffectGraphicsContext& graphics, const SRect& pixels,
                                const SRect& rect, ITextSource* text, IAnimationSource* animation,
                                ICustomLayerPainter* custom, int kindMask) {
    // A copy of the list: a layer's painting must not see it change.
    const std::vector<peru::P<CLayer>> layers = state.getLayers();
    for (const auto& layer : layers) {
        // Kinds are single bits: 0xFF lets all three through, and clearing kLayerText leaves
        // animation and custom layers.
        if (!(layer->getKind() & kindMask))
            continue;
        if (layer->isTextLayer() && context.scaleMode == 0)
            paintTextLayer(*layer, context, graphics, pixels, rect, text, animation, custom);
        else
            layer->paint(context, graphics, pixels, text, animation, custom);
    }
}

void CStatePainter::paintTextLayer(CLayer& layer, SPaintContext& context,
                                   TEffectGraphicsContext& graphics, const SRect& pixels,
                                   const SRect& rect, ITextSource* text,
                                   IAnimationSource* animation, ICustomLayerPainter* custom) {
    const wxSize ppi = context.dc ? context.dc->GetPPI() : wxSize(96, 96);
    const double perMillimetreX = (ppi.x > 0 ? ppi.x : 96) / kMillimetresPerInch;
    const double perMillimetreY = (ppi.y > 0 ? ppi.y : 96) / kMillimetresPerInch;
    // The box depends on the element's millimetres and the DC's resolution, not on the zoom, so
    // text is laid out alike at any scale: 50.8 mm at 96 dpi is 192 pixels.
    const double layoutWidth = perMillimetreX * rect.width;
    const double layoutHeight = perMillimetreY * rect.height;
    // The layout box is in device pixels: one beyond the raster limit is no
    // element anyone can see.
    const double limit = kMaxRasterSide;
    // NaN fails these comparisons too, so the casts below only see values within range.
    if (!(layoutWidth >= 1 && layoutHeight >= 1 && layoutWidth <= limit && layoutHeight <= limit))
        return;
    const SRect layout(0, 0, static_cast<int>(layoutWidth), static_cast<int>(layoutHeight));
    graphics.pushState();
    // Cairo's default antialiasing stands for the anti-aliased text hint.
    wxGraphicsMatrix transform = graphics.getTransform();
    const SPoint centre = pixels.getCenter();
    // Each call applies to points before the earlier ones, so the steps read backwards: the box's
    // centre moves to the origin, is scaled, then moves to the target's centre. With a 192 by 96
    // box, a factor of 2 and a centre of (300, 200), corner (0, 0) goes to (-96, -48), (-192, -96)
    // and (108, 104).
    transform.Translate(centre.x, centre.y);
    transform.Scale(context.matrix.getScaleX() / perMillimetreX,
                    context.matrix.getScaleY() / perMillimetreY);
    transform.Translate(-layout.width / 2, -layout.height / 2);
    graphics.setTransform(transform);
    layer.paint(context, graphics, layout, text, animation, custom);
    graphics.popState();
}

}  // namespace graphics::skin
