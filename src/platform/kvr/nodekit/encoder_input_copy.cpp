// kvr/nodekit/encoder_input_copy.cpp: raw planes appended to the file the environment names.
#include "platform/kvr/nodekit/encoder_input_copy.h"

#include <cstdlib>

#include "platform/kvr/nodekit/node_base.h"

namespace kvr::nodekit {

// Dumps yuv420p pictures back to back, without headers, into one file that is opened at the first
// write and stays open for the object's life. An unset variable leaves the path empty.
EncoderInputCopy::EncoderInputCopy() {
    if (const char* path = std::getenv("KVR_ENCODER_INPUT_COPY"))
        m_path = path;
}

void EncoderInputCopy::write(const uint8_t* const planes[3], const int linesizes[3], int width,
                             int height) {
    if (!m_file) {
        m_file.reset(std::fopen(m_path.c_str(), "wb"));
        if (!m_file)
            throw NodeError("cannot write the encoder's input to " + m_path);
    }
    for (int p = 0; p < 3; ++p) {
        // Chroma rounds up: a 5x3 picture writes 15 luma bytes, then 3x2 bytes for each chroma
        // plane.
        const int w = p ? (width + 1) / 2 : width, h = p ? (height + 1) / 2 : height;
        // Line by line, so that padding between lines stays out of the file.
        for (int y = 0; y < h; ++y)
            if (std::fwrite(planes[p] + ptrdiff_t(y) * linesizes[p], 1, size_t(w), m_file.get()) !=
                size_t(w))
                throw NodeError("the copy of the encoder's input could not be written");
    }
}

}  // namespace kvr::nodekit
