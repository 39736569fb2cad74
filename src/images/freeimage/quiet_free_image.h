// images/freeimage/quiet_free_image.h: FreeImage without its own messages.
#pragma once

namespace freeimage {

/// Routes FreeImage's messages (decoder warnings and errors, libtiff's among
/// them) away from the standard streams, once per process. Any thread.
void makeFreeImageQuiet();

}  // namespace freeimage
