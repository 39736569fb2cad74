// quorvane/dvd/png_file.h: writes a picture with transparency as a PNG file, through
// libavcodec's PNG encoder, for spumux.
#pragma once

#include <string>

#include "platform/moviedisc/core/dvd/highlight_picture.h"

namespace quorvane::dvd {

/// Throws DvdError (subject as given) when the file cannot be encoded or written.
void writePngFile(const std::string& path, const RgbaPicture& picture, const std::string& subject);

}  // namespace quorvane::dvd
