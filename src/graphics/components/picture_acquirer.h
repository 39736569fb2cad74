// graphics/components/picture_acquirer.h: connects the editor's acquire
// commands to the picture acquisition dialog. The editor's library cannot
// link this one, so the dialog is reached through the services object.
#pragma once

#include "graphics_components_acquire_export.h"

namespace graphics::components {

/// Makes `getApp()` run the acquisition dialog for the editor's acquire
/// commands. Once, on the main thread, before those commands are used.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT void installPictureAcquirer();

}  // namespace graphics::components
