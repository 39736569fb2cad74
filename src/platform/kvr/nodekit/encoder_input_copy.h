// kvr/nodekit/encoder_input_copy.h: a copy of every picture a video encoder takes, as raw
// yuv420p planes, for measuring an encoder alone on exactly the frames a production fed it
// (a decoded output is smoother than what was drawn, and cheaper to encode again). Written
// only when KVR_ENCODER_INPUT_COPY names a file; the file is made anew at an encoder's first
// picture (a second pass's copy replaces its first pass's).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kvr::nodekit {

class EncoderInputCopy {
public:
    /// Reads the file's name from the environment, as the encoder is made.
    EncoderInputCopy();
    bool wanted() const { return !m_path.empty(); }
    /// Appends one yuv420p picture of width x height, making the file at the first; throws
    /// NodeError when it cannot be made or written.
    void write(const uint8_t* const planes[3], const int linesizes[3], int width, int height);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::string m_path;
    std::unique_ptr<std::FILE, Closer> m_file;
};

}  // namespace kvr::nodekit
