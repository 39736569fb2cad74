// A transparent bitmap with an effect DC and an output paint context
// (paintState 0) at one pixel per unit, for painting single elements.
#pragma once

#include <algorithm>
#include <memory>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "graphics/effect_dc.h"
#include "graphics/paint_context.h"

namespace graphics::test {

/// A transparent canvas with an effect DC and an output paint context at
/// one pixel per unit.
struct SCanvas {
    explicit SCanvas(int width, int height, void* owner = nullptr) {
        wxImage clear(width, height);
        clear.InitAlpha();
        std::fill_n(clear.GetAlpha(), static_cast<size_t>(width) * height, 0);
        bitmap = wxBitmap(clear, 32);
        dc = std::make_unique<CEffectDC>(bitmap);
        context = std::make_unique<SPaintContext>(dc.get(), owner);
        context->matrix = SMatrix::identity();
        context->scaleMode = 1;
    }
    wxImage finish() {
        context.reset();
        dc.reset();
        return bitmap.ConvertToImage();
    }
    wxBitmap bitmap;
    std::unique_ptr<CEffectDC> dc;
    std::unique_ptr<SPaintContext> context;
};

}  // namespace graphics::test
