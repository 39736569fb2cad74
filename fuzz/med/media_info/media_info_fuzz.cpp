// Bytes as the movie engine's media-info text: any of them leaves a media information with
// the fields read or at their initial values, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "med/media/movie_disc_handler_movie_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    med::CMovieDiscHandlerMovieInfo info(text.c_str(), nullptr, 64, 48);
    (void)info.getPictureSize();
    return 0;
}
