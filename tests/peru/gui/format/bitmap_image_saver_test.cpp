// Tests of the BMP saver: header fields, row order and alpha, checked by
// ImageMagick's identify (a version 3 bitmap) and Pillow as well.
#include "peru/gui/format/bitmap_image_saver.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/memory_io_stream.h"
#include "peru/string.h"
#include "peru/uri_to_path.h"

namespace peru::gui {
namespace {

// Joins four bytes lowest first, the order in which BMP stores its numbers. The last byte is
// widened to unsigned before the shift, since 128 or more shifted by 24 would not fit an int. The
// caller must make sure that at + 3 lies inside b.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// Returns what the command prints, or an empty string if it can't be started. A failing exit
// status appends "(failed)", so a comparison fails even when the printed text was right.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    if (pclose(pipe) != 0)
        out += "(failed)";
    return out;
}

// A 3 x 2 image without alpha: top row red, green, blue; bottom row three greys.
P<CRGBAImage> sample() {
    auto image =
        newObject<CRGBAImage>(SImageSize{3, 2}, CRGBAPixelFormat(24, 8, 0, 8, 8, 8, 16, 0, 0));
    const uint8_t rgb[18] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 10, 10, 20, 20, 20, 30, 30, 30};
    // The copy relies on rows lying back to back: 2 rows of 3 pixels of 3 bytes make 18.
    std::copy(rgb, rgb + 18, image->getPixels());
    return image;
}

TEST(CBitmapImageSaverTest, WritesHeaderAndBottomRowFirstWithOpaqueAlpha) {
    auto stream = newObject<CMemoryIOStream>();
    CBitmapImageSaver saver;
    ASSERT_TRUE(saver.saveImage(sample().get(), stream.get(), nullptr, {}));
    std::vector<uint8_t> b(size_t(stream->getLength()));
    stream->seek(0);
    stream->readFully(b.data(), int32_t(b.size()));
    // 54 header bytes plus 3 x 2 pixels of 4 bytes. This has to be an ASSERT, because the checks
    // below index fixed offsets.
    ASSERT_EQ(b.size(), 78u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // Pairs of offset and expected value: 78 is the whole file, 54 the start of the pixels (14 +
    // 40 header bytes), 24 the pixel bytes alone.
    const std::pair<size_t, uint32_t> fields[] = {{2, 78}, {10, 54}, {14, 40},   {18, 3},   {22, 2},
                                                  {30, 0}, {34, 24}, {38, 2835}, {42, 2835}};
    for (const auto& f : fields)
        EXPECT_EQ(u32(b, f.first), f.second) << "offset " << f.first;
    // These two fields are 16 bits wide, so u32 would mix them with their neighbours.
    EXPECT_EQ(b[26] | b[27] << 8, 1);
    EXPECT_EQ(b[28] | b[29] << 8, 32);
    // Pixels are stored blue, green, red, alpha: the greys of the bottom row come first, then red
    // as 0, 0, 255, 255.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.end()),
              (std::vector<uint8_t>{10, 10, 10,  255, 20, 20,  20, 255, 30,  30, 30, 255,  //
                                    0,  0,  255, 255, 0,  255, 0,  255, 255, 0,  0,  255}));
    EXPECT_FALSE(saver.canSaveImage(stream.get(), {}));
    EXPECT_TRUE(saver.canSaveImage(nullptr, {}));
}

TEST(CBitmapImageSaverTest, OutsideToolsReadTheSamePixels) {
    // One name per process: test runs of other builds may share the folder.
    std::string path =
        ::testing::TempDir() + "bitmap_image_saver_test_" + std::to_string(getpid()) + ".bmp";
    P<IURI> uri = pathToURIViaSystem(String::fromUTF8(path.c_str(), -1));
    CBitmapImageSaver saver;
    saver.saveImageOrFail(sample().get(), uri.get(), nullptr, {});
    EXPECT_EQ(run("/usr/bin/identify -format '%m %w %h' " + path), "BMP3 3 2");
    // print ends its output with a newline, identify's format above does not. Pillow gives the top
    // row first, so the greys 10, 20 and 30 end the text as 0a, 14 and 1e.
    EXPECT_EQ(run("/usr/bin/python3 -c \"from PIL import Image; "
                  "print(Image.open('" +
                  path + "').convert('RGB').tobytes().hex())\""),
              "ff000000ff000000ff0a0a0a1414141e1e1e\n");
    std::remove(path.c_str());
}

}  // namespace
}  // namespace peru::gui
