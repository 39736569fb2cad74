// support/screen_grab.h: grabs a rectangle of the X screen with ImageMagick's
// import and counts differing pixels with its compare, for tests that judge
// what a window really shows against a memory rendering or a reviewed
// reference picture.
#pragma once

#include <cstdlib>
#include <string>

#include "support/outside_tool.h"

namespace lumi_test {

/// Writes the screen's pixels in the rectangle to a PNG file; true when
/// import succeeded.
inline bool grabScreen(int x, int y, int width, int height, const std::string& path) {
    const std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "+" +
                                 std::to_string(x) + "+" + std::to_string(y);
    return runTool("import -window root -crop " + geometry + " +repage 'png24:" + path + "' 2>&1")
               .exitCode == 0;
}

/// The number of pixels that differ by more than `fuzz` (ImageMagick's
/// "-fuzz", "0%" for exact) between two pictures of one size; -1 when they
/// cannot be compared (missing file, other size).
inline long differingPixels(const std::string& a, const std::string& b,
                            const std::string& fuzz = "0%") {
    const SToolResult result =
        runTool("compare -metric AE -fuzz " + fuzz + " '" + a + "' '" + b + "' null: 2>&1");
    if (result.exitCode > 1 || result.output.empty())
        return -1;
    char* end = nullptr;
    const double count = std::strtod(result.output.c_str(), &end);
    return end == result.output.c_str() ? -1 : static_cast<long>(count);
}

}  // namespace lumi_test
