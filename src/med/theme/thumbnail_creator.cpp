#include "med/theme/thumbnail_creator.h"

#include <algorithm>
#include <cmath>

#include <wx/dcmemory.h>

#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_element_text_replacer.h"
#include "med/theme/theme.h"
#include "med/theme/theme_names.h"

namespace med::theme {
namespace {

/// Aspect of format 0 (4:3) and format 1 (16:9).
constexpr double kThemeFormatAspects[] = {4.0 / 3.0, 16.0 / 9.0};
/// The renderer's scaling mode for previews: the slide's own, one document unit a
/// millimetre, as the clip editor and the production lay out texts; otherwise a
/// thumbnail shows a theme's titles several times larger than its slides do.
constexpr int kThumbnailScaleMode = 0;

int roundThumbnailSide(double value) { return static_cast<int>(value + 0.5); }

/// The largest (width, height) of `ratio` inside `size`, as both the
/// thumbnail rectangle and the picture fit compute it.
wxSize fitThumbnailRatio(double ratio, const wxSize& size) {
    if (size.GetHeight() < size.GetWidth() / ratio)
        return wxSize(roundThumbnailSide(ratio * size.GetHeight()), size.GetHeight());
    return wxSize(size.GetWidth(), roundThumbnailSide(size.GetWidth() / ratio));
}

/// `picture` (with its alpha) copied into `target` at `at`, clipped.
void pasteThumbnailPicture(wxImage& target, const wxImage& picture, const wxPoint& at) {
    const bool pictureAlpha = picture.HasAlpha();
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const int ty = at.y + y;
        if (ty < 0 || ty >= target.GetHeight())
            continue;
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const int tx = at.x + x;
            if (tx < 0 || tx >= target.GetWidth())
                continue;
            target.SetRGB(tx, ty, picture.GetRed(x, y), picture.GetGreen(x, y),
                          picture.GetBlue(x, y));
            target.SetAlpha(tx, ty, pictureAlpha ? picture.GetAlpha(x, y) : 255);
        }
    }
}

}  // namespace

void fitImageInto(wxImage& image, const wxSize& size) {
    const wxSize fitted = fittedSize(image.GetSize(), size);
    if (fitted.GetWidth() > 0 && fitted.GetHeight() > 0)
        image.Rescale(fitted.GetWidth(), fitted.GetHeight(), wxIMAGE_QUALITY_NORMAL);
}

wxSize fittedSize(const wxSize& imageSize, const wxSize& size) {
    if (imageSize.GetWidth() <= 0 || imageSize.GetHeight() <= 0)
        return imageSize;
    return fitThumbnailRatio(double(imageSize.GetWidth()) / imageSize.GetHeight(), size);
}

CThumbnailCreator::CThumbnailCreator(const wxRect& area, const wxBitmap& background)
    : m_area(area),
      m_background(background.IsOk() ? background.GetSubBitmap(wxRect(background.GetSize()))
                                     : wxBitmap()) {}

CThumbnailCreator::~CThumbnailCreator() = default;

void CThumbnailCreator::addTitlePlaceholders(graphics::CGraphicElementTextReplacer& replacer) {
    replacer.addReplacement("$$INSERTTITLE$$", "Click here to edit title");
    replacer.addReplacement("$$INSERTSUBTITLE$$", "Click here to edit subtitle");
}

wxRect CThumbnailCreator::pictureRect(double aspect) const {
    const int w = m_area.GetWidth();
    // The aspect of a picture `w` wide whose height is cut to whole pixels.
    const double ratio = double(w) / std::max(1, int(w / aspect));
    const wxSize size = fitThumbnailRatio(ratio, m_area.GetSize());
    return wxRect(m_area.GetX() + (w - size.GetWidth()) / 2,
                  m_area.GetY() + (m_area.GetHeight() - size.GetHeight()) / 2, size.GetWidth(),
                  size.GetHeight());
}

void CThumbnailCreator::renderDocument(graphics::CGraphicContainer& document, double aspect,
                                       wxBitmap& plain, wxBitmap& transparent) const {
    const wxRect rect = pictureRect(aspect);
    // Drawn at twice the size and scaled down for smooth edges.
    const wxBitmap drawn = graphics::renderElementsToBitmap(
        2.0 * rect.GetWidth(), 2.0 * rect.GetHeight(), &document, nullptr, true,
        graphics::SPoint(0, 0), kThumbnailScaleMode);
    wxImage picture = drawn.IsOk() ? drawn.ConvertToImage() : wxImage();
    if (picture.IsOk())
        fitImageInto(picture, m_area.GetSize());

    const wxSize backgroundSize = m_background.IsOk() ? m_background.GetSize() : m_area.GetSize();
    wxBitmap canvas = m_background.IsOk() ? m_background.GetSubBitmap(wxRect(backgroundSize))
                                          : wxBitmap(backgroundSize, 24);
    {
        wxMemoryDC dc(canvas);
        dc.GradientFillLinear(rect, *wxWHITE, wxColour(210, 210, 210), wxDOWN);
        if (picture.IsOk())
            dc.DrawBitmap(wxBitmap(picture), rect.GetTopLeft(), true);
    }
    wxImage plainImage = canvas.ConvertToImage();
    plainImage.InitAlpha();
    std::fill_n(plainImage.GetAlpha(), size_t(plainImage.GetWidth()) * plainImage.GetHeight(),
                static_cast<unsigned char>(255));
    plain = wxBitmap(plainImage);

    // No raster operations on this toolkit: the picture's own pixels and
    // alpha are copied onto a cleared, fully transparent ground.
    wxImage ground(backgroundSize, true);
    ground.InitAlpha();
    std::fill_n(ground.GetAlpha(), size_t(ground.GetWidth()) * ground.GetHeight(),
                static_cast<unsigned char>(0));
    if (picture.IsOk())
        pasteThumbnailPicture(ground, picture, rect.GetTopLeft());
    transparent = wxBitmap(ground);
}

void CThumbnailCreator::render(CTheme& theme) {
    peru::P<graphics::CGraphicElementTextReplacer> replacer =
        peru::newObject<graphics::CGraphicElementTextReplacer>();
    addTitlePlaceholders(*replacer);
    for (int index = 0; index < theme.getFormatCount() && index < 2; ++index) {
        peru::P<CThemeFormat> format = theme.getFormatAt(index);
        // A copy, so that the theme keeps its placeholders for the user.
        peru::P<graphics::CGraphicDocument> document = format->getDocument()->clone();
        replacer->replaceAll(document.get());
        const double aspect = kThemeFormatAspects[index];
        wxBitmap plain, transparent;
        renderDocument(*document, aspect, plain, transparent);
        format->setThumbnail(0, plain);
        format->setTransparentThumbnail(0, transparent);

        for (int category : {kCategoryLogo, kCategorySubtitle}) {
            const wxString tag = categoryKey(category);
            peru::P<graphics::CGraphicDocument> part = graphics::CGraphicDocument::create();
            part->setContentBox(document->getContentBox());
            for (int element = 0; element < document->getCount(); ++element) {
                peru::P<graphics::CGraphicElement> item = document->getElement(element);
                if (item->hasTag(tag))
                    part->add(item.get());
            }
            renderDocument(*part, aspect, plain, transparent);
            format->setThumbnail(category, plain);
            format->setTransparentThumbnail(category, transparent);
        }
    }
}

}  // namespace med::theme
