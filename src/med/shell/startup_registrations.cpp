// med/shell/startup_registrations.cpp: loaders and element factories of the editor.
#include "med/shell/startup_registrations.h"

#include "authed/data/graphic_element_factory.h"
#include "graphics/animation/graphic_element_animation_factory.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/mng/mng_loader.h"

namespace med {

// Builds the editor's image loaders and graphic element factories and hands them to the image
// manager and the graphics library. Each create function returns a fresh list, and the matching
// register function walks it once in order, so the lists can also be obtained without registering
// anything.
std::vector<peru::P<peru::gui::IImageLoader>> createImageLoaders() {
    return {peru::newObject<peru::gui::format::mng::CMNGLoader>(),
            peru::newObject<peru::gui::format::jpg::CJPGLoader>(),
            peru::newObject<peru::gui::CGIFImageLoader>()};
}

std::vector<peru::P<graphics::IGraphicElementFactory>> createElementFactories() {
    return {peru::newObject<graphics::animation::CGraphicElementAnimationFactory>(),
            peru::newObject<authed::data::CGraphicElementFactory>(),
            peru::newObject<graphics::skin::CGraphicElementSkinFactory>()};
}

// Adds the loaders in list order: MNG, JPG, GIF. The temporary list holds its references until the
// loop ends.
void registerImageLoaders() {
    for (const peru::P<peru::gui::IImageLoader>& loader : createImageLoaders())
        peru::gui::getImageManager()->addImageLoader(loader.get());
}

// Registers animation, then authed, then skin factories.
void registerElementFactories() {
    for (const peru::P<graphics::IGraphicElementFactory>& factory : createElementFactories())
        graphics::registerGraphicElementFactory(factory.get());
}

}  // namespace med
