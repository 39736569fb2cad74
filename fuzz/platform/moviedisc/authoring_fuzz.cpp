// Any bytes as the DVD authoring text of the engine's encoder: its guard and reader must
// refuse what they cannot read with a last error. The temporary folder does not exist, so
// an encoding stops after reading and checking the text, before anything is rendered.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quorvane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    MovieDisc_encode(text.c_str(), "file:///C:/", "/nonexistent/quorvane-fuzz", "", "", "", 0,
                     0, nullptr, nullptr, nullptr);
    if (quorvane_error* e = MovieDisc_getLastError())
        e->vtbl->release(e);
    return 0;
}
