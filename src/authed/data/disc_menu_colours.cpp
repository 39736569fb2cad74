// authed/data/disc_menu_colours.cpp: the colours a DVD highlight needs,
// gathered from the buttons' "hover_low" skin states.
#include <memory>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/graphic_action_button.h"
#include "graphics/skin/animation_layer.h"
#include "graphics/skin/layer.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/text_layer.h"
#include "peru/cast.h"

namespace authed::data {

namespace {
/// Pixels at or below this alpha count as transparent.
constexpr unsigned char kTransparentAlpha = 10;
}  // namespace

// Reads the colours from the layers of the skin state, not from the picture rendered for the
// button. New colours are appended to what earlier buttons left in the palette.
void CDiscMenuContentProducer::collectHoverColours(CGraphicActionButton& button,
                                                   TPalette& palette) {
    const peru::P<graphics::skin::CSkin> skin = button.getSkin();
    const peru::P<graphics::skin::CState> state = skin ? skin->findState("hover_low") : nullptr;
    if (!state)
        return;  // a skin without a low highlight adds nothing
    // Layers of other kinds add no colours.
    for (const peru::P<graphics::skin::CLayer>& layer : state->getLayers()) {
        if (layer->getKind() == graphics::skin::kLayerAnimation)
            collectImageLayerColours(*peru::cast<graphics::skin::CAnimationLayer>(layer.get()),
                                     palette);
        else if (layer->getKind() == graphics::skin::kLayerText)
            collectTextLayerColours(*peru::cast<graphics::skin::CTextLayer>(layer.get()), palette);
    }
}

void CDiscMenuContentProducer::collectImageLayerColours(graphics::skin::CAnimationLayer& layer,
                                                        TPalette& palette) {
    const std::unique_ptr<wxBitmap> bitmap = layer.getBitmap(nullptr);
    // A layer without a usable bitmap is skipped, and the remaining layers still count.
    if (!bitmap || !bitmap->IsOk())
        return;
    const wxImage image = bitmap->ConvertToImage();
    const bool alpha = image.HasAlpha();
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // The threshold is exclusive: a pixel with alpha 9 is skipped, one with alpha 10 is
            // kept. Pixels in the image's mask colour, if it has one, are skipped too.
            if (image.IsTransparent(x, y, kTransparentAlpha))
                continue;
            // wxImage has alpha values to read only when it has an alpha channel; without one,
            // pixels count as opaque. Alpha is part of the colour, so the same red at alpha 255
            // and at 128 gives two entries.
            addColour(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
                               alpha ? image.GetAlpha(x, y) : 255),
                      palette);
        }
    }
}

void CDiscMenuContentProducer::collectTextLayerColours(graphics::skin::CTextLayer& layer,
                                                       TPalette& palette) {
    addColour(layer.getColour(), palette);
    const graphics::SPoint shadow = layer.getShadowOffset();
    // A shadow at offset (0, 0) adds no colour, while one at (0, 2) does.
    if (shadow.x > 0 || shadow.y > 0)
        addColour(layer.getShadowColour(), palette);
}

// Keeps the palette free of duplicates and in order of first appearance. The order matters because
// fillPalette uses the first three colours. The search is linear and runs for each visible pixel,
// so its cost grows with the number of distinct colours.
void CDiscMenuContentProducer::addColour(const wxColour& colour, TPalette& palette) {
    for (const wxColour& known : palette) {
        if (isSameColour(known, colour))
            return;
    }
    palette.push_back(colour);
}

bool CDiscMenuContentProducer::isSameColour(const wxColour& first, const wxColour& second) {
    return first.Alpha() == second.Alpha() && first.Red() == second.Red() &&
           first.Green() == second.Green() && first.Blue() == second.Blue();
}

}  // namespace authed::data
