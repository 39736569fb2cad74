// authed/data/disc_menu_button_images.cpp: the highlight picture of a button
// as PNG and the rectangle of its visible pixels.
#include <algorithm>

#include <wx/image.h>

#include "authed/data/disc_menu_content_producer.h"
#include "graphics/document_renderer.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

// Grows a box around every pixel that is not fully transparent; an alpha of 1 already counts. An
// image without an alpha channel counts as visible throughout, so its whole area is returned.
graphics::SRect visiblePixelRect(const wxImage& image) {
    const int width = image.GetWidth(), height = image.GetHeight();
    // The limits start inside out, so the first visible pixel sets all four. maxX stays -1 if
    // there is none, which the check after the loops relies on.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.HasAlpha() && image.GetAlpha(x, y) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // Both edge pixels belong to the rectangle; nothing visible is nothing.
    if (maxX < 0)
        return graphics::SRect(0, 0, 0, 0);
    // Visible columns 2 to 5 give a width of 5 - 2 + 1 = 4.
    return graphics::SRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

graphics::SRect
CDiscMenuContentProducer::renderElementImage(const wxFileName& file,
                                             const peru::P<graphics::CGraphicElement>& element,
                                             const graphics::CMatrixStack& transform) {
    // A temporary document wraps the single element so that it can take the same drawing path as a
    // whole document.
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    document->add(element.get());
    graphics::SRect unrotated;
    // Only the width and height of the transformed rectangle are used, so centring it on the
    // origin does not affect the result. A 100 x 50 element under a plain scale of 2 needs a 200 x
    // 100 picture.
    unrotated.setCenterSize(graphics::SPoint(0, 0), element->getSize());
    const graphics::SRect pixels = transform.getCurrent().transformRect(unrotated);
    return renderDocumentImage(file, element->getBoundingRect(), *document,
                               graphics::SPoint(pixels.width, pixels.height), transform);
}

graphics::SRect CDiscMenuContentProducer::renderDocumentImage(
    const wxFileName& file, const graphics::SRect& bounds, graphics::CGraphicContainer& document,
    const graphics::SPoint& pixelSize, const graphics::CMatrixStack& transform) {
    // Fractions are cut off, not rounded: 200.7 becomes 200 pixels.
    const int width = int(pixelSize.x), height = int(pixelSize.y);
    // Works on a copy, because the stack belongs to the caller and must not keep the extra
    // translation. Bounds starting at (40, 30) add a shift of (-40, -30).
    graphics::CMatrixStack placement = transform;
    placement.pushTransform(graphics::SMatrix::makeTranslation(-bounds.x, -bounds.y));
    const wxBitmap picture =
        graphics::renderDocumentThroughMatrix(width, height, placement.getCurrent(), &document, 0);
    if (!picture.IsOk())
        throw peru::CError("cannot draw a button picture of " +
                           wxutil::fromWxString(wxString::Format("%d x %d pixels", width, height)));
    const wxImage image = picture.ConvertToImage();
    // Saving needs the toolkit's PNG handler to be registered; without it SaveFile answers false
    // and this raises.
    if (!image.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG))
        throw peru::CError("could not write " + wxutil::fromWxString(file.GetFullPath()));
    // The rectangle is in pixels of the written picture, counted from its top left corner, not in
    // document coordinates.
    return visiblePixelRect(image);
}

}  // namespace authed::data
