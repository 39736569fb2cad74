// graphics/skin/state_painter.h: draws one state of a skin into an
// element's rectangle: picture and custom layers rasterised at 300 dpi and
// scaled onto the target, text layers afterwards straight onto the target
// at its own resolution, so that letters stay sharp and line breaks do not
// follow the zoom.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "graphics/rect.h"
#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics {
class TEffectGraphicsContext;
struct SPaintContext;
}  // namespace graphics

namespace graphics::skin {

class CLayer;
class CState;
class IAnimationSource;
class ICustomLayerPainter;
class ITextSource;

/// Held by the element that paints through it (`create`); keeps the raster
/// of its last paint. Main thread; throws what the layers throw.
class GRAPHICS_SKIN_EXPORT CStatePainter : public peru::CObject {
public:
    /// Rasters are at most this many pixels on a side.
    static constexpr int kMaxRasterSide = 8192;

    static peru::P<CStatePainter> create();

    /// `rect` in document units (millimetres) mapped by the context's
    /// matrix. With the context's direct flag (`scaleMode` 1) every layer
    /// draws straight onto the target in list order; otherwise the text
    /// layers lie above the others. A raster under one pixel draws nothing.
    void paintState(CState& state, SPaintContext& context, TEffectGraphicsContext& graphics,
                    const SRect& rect, ITextSource* text, IAnimationSource* animation,
                    ICustomLayerPainter* custom);
    /// The layers whose kind bit is in `kindMask`, in list order, into
    /// `pixels`; text layers go through the text pass unless the context
    /// is direct.
    void paintLayers(CState& state, SPaintContext& context, TEffectGraphicsContext& graphics,
                     const SRect& pixels, const SRect& rect, ITextSource* text,
                     IAnimationSource* animation, ICustomLayerPainter* custom, int kindMask);
    /// One text layer laid out in device pixels of the element's size and
    /// scaled about the centre of `pixels`.
    void paintTextLayer(CLayer& layer, SPaintContext& context, TEffectGraphicsContext& graphics,
                        const SRect& pixels, const SRect& rect, ITextSource* text,
                        IAnimationSource* animation, ICustomLayerPainter* custom);

    /// The raster of the last paint (invalid before the first).
    const wxBitmap& getLastBitmap() const { return m_lastBitmap; }

private:
    wxBitmap m_lastBitmap;
};

/// A 32-bit bitmap of (int)width x (int)height, every pixel clear, with the
/// sides held to `CStatePainter::kMaxRasterSide`; invalid when a side is
/// under one pixel (or not a number).
GRAPHICS_SKIN_EXPORT wxBitmap createRaster(double width, double height);

/// The nested context's redraw request passed up: the outer one takes it
/// when it had none or the nested one is sooner.
GRAPHICS_SKIN_EXPORT void takeRedrawRequest(SPaintContext& outer, const SPaintContext& nested);

}  // namespace graphics::skin
