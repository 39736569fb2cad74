// images/freeimage/quiet_free_image.cpp: FreeImage's message hook.
#include "images/freeimage/quiet_free_image.h"

#include <mutex>

#include <FreeImage.h>
#include <tiffio.h>

namespace freeimage {

namespace {

// Decoders report on the thread that decodes.
thread_local unsigned t_messages = 0;

// A failed load reaches the caller as a null bitmap, which the reader turns
// into its own error; the decoder's message adds nothing the caller can act
// on, and printing it would litter the editor's and the worker's output. It
// is only counted, for the callers that judge a decode by its warnings.
void dropMessage(FREE_IMAGE_FORMAT, const char*) { ++t_messages; }

}  // namespace

void makeFreeImageQuiet() {
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(&dropMessage);
        // FreeImage leaves libtiff's own handlers in place, which print.
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

unsigned decoderMessagesOnThisThread() { return t_messages; }

}  // namespace freeimage
