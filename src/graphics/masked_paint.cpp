// graphics/masked_paint.cpp: painting a document layer through the stencil of
// a mask document.
#include <cstring>

#include <wx/image.h>

#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_mirror.h"
#include "graphics/paint_context.h"

namespace graphics {

namespace {

/// Clears the alpha of every picture pixel the stencil leaves black.
void cutToStencil(wxImage& picture, const wxImage& stencil) {
    unsigned char* alpha = picture.GetAlpha();
    const int width = picture.GetWidth(), height = picture.GetHeight();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (stencil.GetRed(x, y) == 0 && stencil.GetGreen(x, y) == 0 && stencil.GetBlue(x, y) == 0)
                alpha[static_cast<size_t>(y) * width + x] = 0;
}

}  // namespace

int CGraphicContainer::paintMasked(SPaintContext& context, CGraphicDocumentMask* mask) {
    if (!mask || mask->isEmpty()) {
        paint(context);
        return 0;
    }
    wxBitmap* stencilHolder = mask->getMaskBitmap(context);
    if (!stencilHolder || !stencilHolder->GetMask())
        return 0;  // a target of no pixels
    const wxImage stencil = stencilHolder->GetMask()->GetBitmap().ConvertToImage();
    const int width = stencilHolder->GetWidth(), height = stencilHolder->GetHeight();

    // The layer goes to a transparent picture of the target's size and then
    // over the target where the stencil is set. GTK's Cairo contexts cannot
    // copy the target back out, so the layer keeps its own alpha instead of
    // being drawn over a copy of the target; the result is the same.
    wxImage clear(width, height);
    clear.InitAlpha();
    std::memset(clear.GetAlpha(), 0, static_cast<size_t>(width) * height);
    wxBitmap layer(clear, 32);
    {
        TEffectDC<wxMemoryDC, wxBitmap&> dc(layer);
        dc.setMaskMode(isMaskModeDC(context.dc));
        SPaintContext local = context.copyWithDC(&dc, this);
        paint(local);
        context.nextRedrawDelay = local.nextRedrawDelay;
    }
    wxImage picture = layer.ConvertToImage();
    if (!picture.HasAlpha())
        picture.InitAlpha();
    cutToStencil(picture, stencil);
    context.dc->DrawBitmap(wxBitmap(picture, 32), 0, 0, true);
    return 0;
}

}  // namespace graphics
