// Skins for the skin tests: a button skin whose six states hold a picture,
// a caption and (in "normal") a custom layer cut to a shape skin, the shape
// skin itself, and drawing onto a plain bitmap through an effect DC.
#pragma once

#include <functional>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/image.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/geometry_printers.h"
#include "graphics/skin/animation_layer.h"
#include "graphics/skin/custom_layer.h"
#include "graphics/skin/i_text_source.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/text_layer.h"
#include "peru/cast.h"
#include "support/gui_app.h"

namespace graphics::skin::test {

class CSkinTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
    }
};

/// A picture of one colour, opaque or (with `alpha`) with that alpha.
inline wxBitmap colourPicture(int width, int height, const wxColour& colour, int alpha = -1) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    if (alpha >= 0) {
        image.InitAlpha();
        memset(image.GetAlpha(), alpha, static_cast<size_t>(width) * height);
    }
    return wxBitmap(image, alpha >= 0 ? 32 : 24);
}

/// An opaque ellipse filling the picture, clear outside it.
inline wxBitmap ellipsePicture(int width, int height, const wxColour& colour) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    image.InitAlpha();
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - rx) / rx;
            const double dy = (y + 0.5 - ry) / ry;
            image.SetAlpha(x, y, dx * dx + dy * dy <= 1 ? 255 : 0);
        }
    return wxBitmap(image, 32);
}

inline peru::P<CShapeSkin> makeShapeSkin(const wxString& id) {
    peru::P<CShapeSkin> shape = CShapeSkin::create(id);
    peru::P<CAnimationLayer> ellipse = CAnimationLayer::create();
    ellipse->setOwnBitmap(ellipsePicture(64, 32, *wxWHITE));
    shape->findState("normal")->addLayer(ellipse);
    return shape;
}

inline peru::P<CButtonSkin> makeButtonSkin(const wxString& id, CSkin* shape) {
    peru::P<CButtonSkin> skin = CButtonSkin::create(id);
    int shade = 0;
    for (const auto& state : skin->getStates()) {
        peru::P<CAnimationLayer> picture = CAnimationLayer::create();
        picture->setOwnBitmap(colourPicture(40, 10, wxColour(200, shade, 0), 255));
        picture->setScaleMargins(SMargins(2, 2, 2, 2));
        state->addLayer(picture);
        peru::P<CTextLayer> caption = CTextLayer::create();
        caption->setColour(wxColour(0, 0, 255));
        caption->setAlignment(0.5, 0.5);
        caption->setHalo(state->getName() == "hover", wxColour(255, 255, 255));
        state->addLayer(caption);
        shade += 40;
    }
    peru::P<CCustomLayer> custom = CCustomLayer::create();
    custom->setId("movie");
    custom->setShape(shape);
    skin->findState("normal")->addLayer(custom);
    return skin;
}

/// A fixed text for text layers.
class CFixedText : public peru::CObject, public virtual ITextSource {
public:
    explicit CFixedText(const wxString& text) : m_text(text) {}
    wxString getText(const wxString&) override { return m_text; }

private:
    wxString m_text;
};

/// Draws with `draw` onto a `width` x `height` bitmap of one colour through
/// an effect DC and its graphics context (identity matrix, direct flag as
/// given) and answers the picture.
inline wxImage drawOn(int width, int height, const wxColour& background,
                      const std::function<void(SPaintContext&, TEffectGraphicsContext&)>& draw,
                      int scaleMode = 1) {
    wxImage plain(width, height);
    plain.SetRGB(wxRect(0, 0, width, height), background.Red(), background.Green(),
                 background.Blue());
    wxBitmap bitmap(plain, 24);
    {
        CEffectDC dc(bitmap);
        peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(dc);
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        context.scaleMode = scaleMode;
        draw(context, *graphics);
        graphics->getContext()->Flush();
    }
    return bitmap.ConvertToImage();
}

/// Pixels near `colour` (each channel within `tolerance`).
inline int countNear(const wxImage& image, const wxColour& colour, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                     std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                     std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
    return count;
}

/// The smallest rectangle holding every pixel that is not `background`.
inline wxRect inkBox(const wxImage& image, const wxColour& background) {
    wxRect box;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) != background.Red() ||
                image.GetGreen(x, y) != background.Green() ||
                image.GetBlue(x, y) != background.Blue())
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    return box;
}

}  // namespace graphics::skin::test

namespace graphics::skin::test {

inline wxColour pixelOf(const wxImage& image, const wxPoint& at) {
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y),
                    image.GetBlue(at.x, at.y));
}

}  // namespace graphics::skin::test
