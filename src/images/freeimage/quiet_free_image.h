// images/freeimage/quiet_free_image.h: FreeImage without its own messages.
#pragma once

namespace freeimage {

/// Routes FreeImage's messages (decoder warnings and errors, libtiff's among
/// them) away from the standard streams, once per process. Any thread.
void makeFreeImageQuiet();

/// How many messages FreeImage's decoders gave on the calling thread so far (a
/// JPEG decoder's warning about missing or damaged data among them).
unsigned decoderMessagesOnThisThread();

}  // namespace freeimage
