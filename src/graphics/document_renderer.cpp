// graphics/document_renderer.cpp: two paint passes into off-screen bitmaps
// and the merge of the coverage into the colour picture's alpha.
#include "graphics/document_renderer.h"

#include <algorithm>
#include <cmath>

#include <wx/rawbmp.h>

#include "graphics/colour_functions.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_container.h"
#include "graphics/matrix_stack.h"
#include "graphics/paint_context.h"

namespace graphics {

namespace {

// Turns graphic documents into 32-bit bitmaps whose alpha tells where something was drawn. The
// fitting entry points end in one function that checks the sizes and has placement build the
// matrix, while renderDocumentThroughMatrix brings its own; both then go through paintPasses.
// There the same documents are painted twice with the same matrix, once in colour and once in mask
// mode, and the red value of the second picture becomes the alpha of the first. Requests that are
// refused give a null bitmap, so callers need to test IsOk().
void paintAll(SPaintContext& context, int count, CGraphicContainer* const* documents,
              CGraphicDocumentMask* const* masks) {
    for (int i = 0; i < count; ++i) {
        if (!documents[i])
            continue;
        if (masks && masks[i])
            documents[i]->paintMasked(context, masks[i]);
        else
            documents[i]->paint(context);
    }
}

SMatrix placement(double width, double height, const SRect& source, int count,
                  CGraphicContainer* const* documents, bool centre, const SPoint& offset) {
    // The smaller ratio wins so that both sides fit, and the 2 leaves a pixel on each side. A 200
    // x 50 source in a 102 x 52 bitmap gives min(100 / 200, 50 / 50) = 0.5, a picture of 100 x 25.
    const double scale = std::min((width - 2) / source.width, (height - 2) / source.height);
    CMatrixStack stack;
    // The transform pushed last acts first on a point: move the source's corner to the origin,
    // scale, centre, then offset. With source.x 10, scale 0.5, offset 5 and no centring, x = 30
    // becomes 20, then 10, then 15. Swapping pushes would turn the pixel offsets into document
    // units.
    stack.pushTransform(SMatrix::makeTranslation(offset.x, offset.y));
    if (centre) {
        SRect united;
        bool first = true;
        for (int i = 0; i < count; ++i) {
            if (!documents[i])
                continue;
            const SRect box = documents[i]->getContentBox();
            // The union starts from the first real box, not from the default rectangle, which
            // could otherwise widen it.
            if (first)
                united = box;
            else
                united.unite(box);
            first = false;
        }
        // Only the union's size counts here, not its position: the source's corner lands at this
        // point, so the result is centred when the source begins where the union does. For width
        // 102, scale 0.5 and a union 200 wide, 51 - 50 = 1, the spare pixel.
        stack.pushTransform(SMatrix::makeTranslation(width / 2 - scale * united.width / 2,
                                                     height / 2 - scale * united.height / 2));
    }
    stack.pushTransform(SMatrix::makeScale(scale, scale));
    stack.pushTransform(SMatrix::makeTranslation(-source.x, -source.y));
    return stack.getCurrent();
}

/// The colour picture with the coverage's red value as alpha, written
/// straight into a new 32-bit bitmap; the null bitmap when the toolkit gives
/// no pixel access (the caller then merges through images).
wxBitmap mergeCoverage(wxBitmap& colour, wxBitmap& coverage) {
    wxBitmap result(colour.GetWidth(), colour.GetHeight(), 32);
    wxAlphaPixelData out(result);
    wxNativePixelData in(colour);
    wxNativePixelData mask(coverage);
    if (!out || !in || !mask)
        return wxBitmap();
    const int width = out.GetWidth(), height = out.GetHeight();
    wxAlphaPixelData::Iterator outRow(out);
    wxNativePixelData::Iterator inRow(in), maskRow(mask);
    for (int y = 0; y < height; ++y) {
        // The inner loop moves copies, so the row iterators stay at column 0 and OffsetY can step
        // each bitmap by its own row length, padding included.
        wxAlphaPixelData::Iterator o = outRow;
        wxNativePixelData::Iterator i = inRow, m = maskRow;
        for (int x = 0; x < width; ++x, ++o, ++i, ++m) {
            o.Red() = i.Red();
            o.Green() = i.Green();
            o.Blue() = i.Blue();
            o.Alpha() = m.Red();
        }
        outRow.OffsetY(out, 1);
        inRow.OffsetY(in, 1);
        maskRow.OffsetY(mask, 1);
    }
    return result;
}

/// Both passes through `matrix` into bitmaps of the pixel size, merged.
wxBitmap paintPasses(int pixelWidth, int pixelHeight, const SMatrix& matrix, int count,
                     CGraphicContainer* const* documents, CGraphicDocumentMask* const* masks,
                     int scaleMode, bool textHaloOnBlack = false) {
    // Without an alpha channel of their own, both pictures leave transparency entirely to the
    // coverage pass.
    wxBitmap colour(pixelWidth, pixelHeight, 24);
    wxBitmap coverage(pixelWidth, pixelHeight, 24);
    {
        // Both DCs live in this block so that they release their bitmaps before mergeCoverage
        // opens the pixels; a bitmap still selected into a memory DC is not reliably accessible.
        TEffectDC<wxMemoryDC, wxBitmap&> dc(colour);
        // A fresh bitmap holds whatever memory it got: start from black, the
        // colour the coverage pass also starts from.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        SPaintContext context(&dc, nullptr);
        context.targetRect = SRect(0, 0, pixelWidth, pixelHeight);
        context.visibleRect = context.targetRect;
        context.scaleMode = scaleMode;
        context.matrix = matrix;
        context.textHaloOnBlack = textHaloOnBlack;
        paintAll(context, count, documents, masks);

        TEffectDC<wxMemoryDC, wxBitmap&> maskDC(coverage);
        maskDC.SetBackground(*wxBLACK_BRUSH);
        maskDC.Clear();
        // Switched on after the clear, so the background is laid down as plain black, which later
        // reads as alpha 0.
        maskDC.setMaskMode(true);
        // Derived once the colour context is complete, so that both passes share matrix,
        // rectangles and scale mode; any difference would shift the alpha against the colours.
        SPaintContext coverageContext = context.copyWithDC(&maskDC, nullptr);
        paintAll(coverageContext, count, documents, masks);
    }
    wxBitmap merged = mergeCoverage(colour, coverage);
    return merged.IsOk() ? merged : applyAlphaMask(colour, coverage, 255);
}

}  // namespace

wxBitmap renderElementsToBitmap(double width, double height, const SRect& source, int count,
                                CGraphicContainer* const* documents,
                                CGraphicDocumentMask* const* masks, bool centre,
                                const SPoint& offset, int scaleMode) {
    // Sizes come from documents and settings: refuse what cannot be a
    // picture instead of allocating it.
    if (!(width >= 1 && height >= 1 && width < kMaxRenderSide + 1 && height < kMaxRenderSide + 1))
        return wxBitmap();
    // placement divides by both extents, so zero has to stop here. A count of 0 passes and gives a
    // wholly transparent picture.
    if (!(std::isfinite(source.width) && std::isfinite(source.height)) || source.width == 0 ||
        source.height == 0 || count < 0)
        return wxBitmap();
    // The bitmap takes the truncated sides but placement the exact ones; the spare pixels absorb
    // the difference. A width of 100.7 gives 100 pixels and a drawing at most 98.7 wide.
    return paintPasses(static_cast<int>(width), static_cast<int>(height),
                       placement(width, height, source, count, documents, centre, offset), count,
                       documents, masks, scaleMode);
}

wxBitmap renderDocumentThroughMatrix(int width, int height, const SMatrix& matrix,
                                     CGraphicContainer* document, int scaleMode,
                                     bool textHaloOnBlack) {
    if (width < 1 || height < 1 || width > kMaxRenderSide || height > kMaxRenderSide || !document)
        return wxBitmap();
    return paintPasses(width, height, matrix, 1, &document, nullptr, scaleMode, textHaloOnBlack);
}

wxBitmap renderElementsToBitmap(double width, double height, const SRect& source,
                                CGraphicContainer* document, CGraphicDocumentMask* mask,
                                bool centre, const SPoint& offset, int scaleMode) {
    // The addresses of the two parameters serve as arrays of one entry for the length of the call.
    // A null mask is then a null entry, which paintAll paints unmasked.
    return renderElementsToBitmap(width, height, source, 1, &document, &mask, centre, offset,
                                  scaleMode);
}

wxBitmap renderElementsToBitmap(double width, double height, CGraphicContainer* document,
                                CGraphicDocumentMask* mask, bool centre, const SPoint& offset,
                                int scaleMode) {
    // Tested here because the content box is read from the document before the general overload
    // could skip a null entry.
    if (!document)
        return wxBitmap();
    return renderElementsToBitmap(width, height, document->getContentBox(), document, mask, centre,
                                  offset, scaleMode);
}

}  // namespace graphics
