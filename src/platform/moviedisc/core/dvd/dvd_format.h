// quorvane/dvd/dvd_format.h: the picture and rate limits of a DVD norm and display aspect.
#pragma once

#include <string>

namespace quorvane::dvd {

enum class Norm { Pal, Ntsc };

struct DvdFormat {
    Norm norm = Norm::Pal;
    bool wide = false;  // 16:9, else 4:3
    int width = 720;
    int height = 576;
    int rateNum = 25;
    int rateDen = 1;
    int sarNum = 16;  // pixel aspect that shows the frame at the display aspect
    int sarDen = 15;
    int maxGop = 15;  // pictures per group, as DVD players allow
    /// Width of the frame in square pixels at the display aspect (768 for PAL 4:3): the
    /// renderer draws at this width, and the encoder's scaler narrows it to `width`.
    int renderWidth = 768;

    /// "pal" or "ntsc", as dvdauthor names them.
    const char* normName() const { return norm == Norm::Pal ? "pal" : "ntsc"; }
    const char* aspectName() const { return wide ? "16:9" : "4:3"; }
};

/// PAL 720x576 at 25 fps or NTSC 720x480 at 30000/1001, shown at 4:3 or 16:9.
DvdFormat dvdFormat(Norm norm, bool wide);

/// Bit rates and buffer of a DVD program stream, in bits (per second).
inline constexpr int kMaxVideoRate = 9800000;
inline constexpr int kVbvBufferBits = 224 * 1024 * 8;
inline constexpr int kAudioRate = 192000;
inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kMuxRate = 10080000;

}  // namespace quorvane::dvd
