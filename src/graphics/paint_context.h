// graphics/paint_context.h: the record handed down the element tree when a
// document, layer or element paints. Painters build its matrix with a
// `CMatrixStack` (matrix_stack.h).
#pragma once

#include "graphics/matrix.h"
#include "graphics/rect.h"
#include "graphics_export.h"

class wxDC;

namespace graphics {

class TEffectGraphicsContext;

/// Plain record, copied by value; owns nothing. Lives for one paint pass.
struct GRAPHICS_EXPORT SPaintContext {
    wxDC* dc = nullptr;
    /// Document units to device pixels; all zero until the creator sets it.
    SMatrix matrix;
    SRect targetRect;
    SRect visibleRect;
    /// Union of the areas painters report as drawn.
    SRect updatedRect;
    bool ownerVariant = false;
    /// 0 output, 1 and 2 editor views, 5 table editor, 6 skin button states.
    int paintState = 0;
    /// Key of per-owner caches; null for off-screen renders.
    void* owner = nullptr;
    /// 0: one document unit is a millimetre at the device's density; 1: a
    /// direct pass at `scale`.
    int scaleMode = 0;
    double scale = 1.0;
    /// Milliseconds until an animated element wants the next paint; 0 none.
    int nextRedrawDelay = 0;
    /// Texts are drawn over a movie frame, whose ground around its pictures is black:
    /// a text in black gets a light halo there, or it would vanish beside the picture.
    bool textHaloOnBlack = false;
    /// A graphics context shared by nested painters; borrowed, may be null.
    TEffectGraphicsContext* graphicsContext = nullptr;

    SPaintContext(wxDC* dc, void* owner) : dc(dc), owner(owner) {}
    /// Every field copied but the DC and the owner.
    SPaintContext copyWithDC(wxDC* dc, void* owner) const;
    /// Keeps the smallest request; 0 takes any.
    void requestRedraw(int ms);
};

}  // namespace graphics
