// Reads arbitrary bytes as an animated GIF and composes its frames. A false
// answer is the expected outcome of damage or oversized pictures; crashes,
// sanitizer reports, huge allocations and leaks are faults.
#include <cstddef>
#include <cstdint>

#include <wx/init.h>
#include <wx/mstream.h>

#include "graphics/animation/gif_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = wxInitialize();
    (void)ready;
    wxMemoryInputStream in(data, size);
    graphics::animation::SGifFrames frames;
    if (graphics::animation::decodeGifFrames(in, frames) && !frames.frames.empty() &&
        frames.frames.size() != frames.delays.size())
        __builtin_trap();  // every composed frame has its delay
    return 0;
}
