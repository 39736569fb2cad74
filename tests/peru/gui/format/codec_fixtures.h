// peru/gui/format/codec_fixtures.h (tests): fixture files, in-memory streams named
// like files, and the pixels of decoded images, for the codec tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "peru/gui/format/i_image.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/memory_io_stream.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace lumi_test {

inline std::string codecFixturePath(const std::string& name) {
    return std::string(LUMI_TEST_DATA_DIR) + "/" + name;
}

inline std::vector<uint8_t> readCodecFixture(const std::string& name) {
    std::ifstream in(codecFixturePath(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// A seekable stream over `bytes` whose URI is `uri` (none for null).
inline peru::P<peru::IInStream> namedStream(const std::vector<uint8_t>& bytes, const char* uri) {
    peru::P<peru::IURI> name = uri ? peru::makeURI(peru::String(uri)) : peru::P<peru::IURI>();
    auto stream = peru::newObject<peru::CMemoryIOStream>(nullptr, name.get());
    if (!bytes.empty())
        stream->write(bytes.data(), int32_t(bytes.size()));
    stream->seek(0);
    return stream;
}

/// The image's pixels in R, G, B, A byte order, top row first.
inline std::vector<uint8_t> rgbaBytesOf(peru::gui::IImage* image) {
    auto rgba = peru::newObject<peru::gui::CRGBAPixelFormat>(32, 8, 0, 8, 8, 8, 16, 8, 24);
    peru::P<peru::gui::IImageScan> scan = image->createScan(rgba.get(), nullptr, nullptr);
    std::vector<uint8_t> bytes;
    while (scan->next())
        bytes.insert(bytes.end(), scan->getRow(0), scan->getRow(0) + scan->getRowBytes(0));
    return bytes;
}

/// The bytes with every fully transparent pixel made (0, 0, 0, 0): libmng
/// draws onto a transparent canvas and leaves such pixels black, whatever
/// colour the file stores for them.
inline std::vector<uint8_t> clearTransparent(std::vector<uint8_t> rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] == 0)
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
    return rgba;
}

/// The largest difference between two byte runs of equal length; 256 when
/// the lengths differ.
inline int maxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

}  // namespace lumi_test
