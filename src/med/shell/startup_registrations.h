// med/shell/startup_registrations.h: the picture loaders and graphic element
// factories the editor adds to the shared registries at start, in the order
// they are added.
#pragma once

#include <vector>

#include "graphics/element_types.h"
#include "peru/gui/format/i_image_loader.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// New MNG (with JNG and PNG), JPEG and GIF loaders, in that order.
MED_EXPORT std::vector<peru::P<peru::gui::IImageLoader>> createImageLoaders();
/// New animation, authoring and skin element factories, in that order.
MED_EXPORT std::vector<peru::P<graphics::IGraphicElementFactory>> createElementFactories();

/// Adds `createImageLoaders` to the global image manager.
MED_EXPORT void registerImageLoaders();
/// Registers `createElementFactories` with the graphic documents.
MED_EXPORT void registerElementFactories();

}  // namespace med
