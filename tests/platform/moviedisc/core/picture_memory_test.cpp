// Pictures far larger and smaller than the frame, and shows of many pictures: every picture
// shows, and the memory a show takes stays bounded by the frame, not by the pictures' size
// or number (the process's peak resident memory, measured around each rendering).
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryMeasured = false;  // the sanitizer's own memory hides the engine's
#else
constexpr bool kMemoryMeasured = true;
#endif

/// The process's resident memory now and at its peak since the last reset, in megabytes.
double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    return 0;
}

/// Measures how far the peak resident memory rises above today's from here on.
class PeakGrowth {
public:
    PeakGrowth() {
        std::ofstream("/proc/self/clear_refs") << "5";
        m_before = statusMegabytes("VmRSS:");
    }
    double megabytes() const { return statusMegabytes("VmHWM:") - m_before; }

private:
    double m_before = 0;
};

void expectColour(const Rgb& want, const Rgb& got, int tolerance, const std::string& where) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(want[c], got[c], tolerance) << where << " channel " << c;
}

class PictureMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tempFolder(); }
    std::string m_dir;
};

TEST_F(PictureMemoryTest, PicturesOfAnySizeShowFittedWithinBoundedMemory) {
    // 100 megapixels as JPEG (libjpeg's scaled decoding) and PNG (FFmpeg's decoder keeps a
    // 300 MB frame; no full-size copy beside it), and a picture a quarter of the frame's size.
    // Left half red, right half blue, 10:7, so the frame shows black borders left and right.
    const std::string big = "color=c=0x2060E0:s=12000x8400,drawbox=x=0:y=0:w=6000:h=8400:"
                            "color=0xE03020:t=fill,format=rgb24";
    const std::string jpeg = m_dir + "/big.jpg", png = m_dir + "/big.png",
                      small = m_dir + "/small.ppm";
    ASSERT_EQ(0, run("(ffmpeg -y -loglevel error -f lavfi -i '" + big + "' -frames:v 1 -q:v 5 " +
                     jpeg + ") & (ffmpeg -y -loglevel error -f lavfi -i '" + big +
                     "' -frames:v 1 -compression_level 1 -pred none " + png + ") & wait"));
    writePpm(small, 20, 14, [](int x, int) {
        return x < 10 ? Rgb{224, 48, 32} : Rgb{32, 96, 224};
    });
    struct Case {
        const char* name;
        std::string file;
        double boundMegabytes;  // a full-size copy of 100 megapixels is 400 MB
    } cases[] = {{"100-megapixel JPEG", jpeg, 150},
                 {"100-megapixel PNG", png, 480},
                 {"small picture", small, 150}};
    for (const Case& c : cases) {
        ASSERT_TRUE(std::ifstream(c.file).good()) << c.name;
        // The deepest Ken Burns zoom at the end keeps the most pixels; the frame at the
        // start shows the whole picture.
        const double start[3] = {0, 0, 0}, end[3] = {0, 0, 0.4};
        const std::string movie =
            videoInfile(2, track(0, 2, 0, pictureFilter(c.file, 2, "#000000", 0, start, end)));
        PeakGrowth growth;
        auto frames = renderAt(movie, 160, 90, {0.0, 1.96});
        if (kMemoryMeasured) {
            EXPECT_LT(growth.megabytes(), c.boundMegabytes) << c.name;
        }
        ASSERT_EQ(2u, frames.size()) << c.name;
        // 90 lines high, so about 129 wide from x = 16 to 145.
        expectColour({0, 0, 0}, frames[0].at(8, 45), 0, std::string(c.name) + " left border");
        expectColour({224, 48, 32}, frames[0].at(50, 45), 12, std::string(c.name) + " left half");
        expectColour({32, 96, 224}, frames[0].at(110, 45), 12, std::string(c.name) + " right half");
        expectColour({0, 0, 0}, frames[0].at(152, 45), 0, std::string(c.name) + " right border");
        // Zoomed in on the middle: the halves meet at the centre line.
        expectColour({224, 48, 32}, frames[1].at(40, 45), 12, std::string(c.name) + " zoomed left");
        expectColour({32, 96, 224}, frames[1].at(120, 45), 12,
                     std::string(c.name) + " zoomed right");
    }
}

TEST_F(PictureMemoryTest, FiveHundredPicturesOfHalfASecondEachAllShowInBoundedMemory) {
    // Each picture its own colour: 8 steps of red, green and blue, 32 apart.
    constexpr int kPictures = 500;
    ASSERT_EQ(0,
              run("ffmpeg -y -loglevel error -f lavfi -i \"color=c=black:s=8x8:r=25,"
                  "format=gbrp,geq=r='mod(N\\,8)*32+16':g='mod(floor(N/8)\\,8)*32+16':"
                  "b='floor(N/64)*32+16',scale=320:180:flags=neighbor\" -frames:v " +
                  std::to_string(kPictures) + " -q:v 3 -start_number 0 " + m_dir + "/p%03d.jpg"));
    auto colourOf = [](int i) {
        return Rgb{i % 8 * 32 + 16, i / 8 % 8 * 32 + 16, i / 64 * 32 + 16};
    };
    std::string tracks;
    for (int i = 0; i < kPictures; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/p%03d.jpg", i);
        tracks += track(i * 0.5, 0.5, 0, pictureFilter(m_dir + name, 0.5));
    }
    const std::string movie = videoInfile(kPictures * 0.5, tracks);
    // Four frames a second: two a picture, each picture a decoded frame's size (230 kB; all
    // 500 kept would be 115 MB).
    auto p = paramsOf(movie, 320, 180, 4, 1);
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    ASSERT_NE(nullptr, x) << lastErrorText();
    x->vtbl->play(x);
    PeakGrowth growth;
    int frames = 0, wrong = 0;
    while (x->vtbl->advance(x)) {
        const Frame f = grabFrame(x);
        const Rgb want = colourOf(frames / 2), got = f.at(160, 90);
        for (int c = 0; c < 3; ++c)
            if (std::abs(want[c] - got[c]) > 10 && wrong++ < 5)
                ADD_FAILURE() << "frame " << frames << " shows (" << got[0] << "," << got[1] << ","
                              << got[2] << ") for picture " << frames / 2;
        ++frames;
    }
    const double grown = growth.megabytes();
    x->vtbl->release(x);
    EXPECT_EQ(2 * kPictures, frames) << lastErrorText();
    EXPECT_EQ(0, wrong);
    if (kMemoryMeasured) {
        EXPECT_LT(grown, 60.0);
    }
}

}  // namespace
