// Pictures: fitting on the background, rotation, EXIF orientation, shadow and the Ken Burns
// window, judged on the pixels of small frames made from pictures the tests write.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

void expectNear(const Rgb& want, const Rgb& got, int tolerance, const std::string& where) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(want[c], got[c], tolerance) << where << " channel " << c;
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tempFolder(); }
    std::string m_dir;
};

TEST_F(PictureTest, FitsA43PictureOnItsBackgroundIn169) {
    std::string pic = m_dir + "/red.ppm";
    writePpm(pic, 40, 30, [](int, int) { return kRed; });
    auto frames =
        renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(pic, 2, "#0000FF"))), 160, 90, {0.0});
    ASSERT_EQ(1u, frames.size());
    // 90 lines high, so 120 wide from x = 20 to 140.
    expectNear(kBlue, frames[0].at(10, 45), 0, "left border");
    expectNear(kRed, frames[0].at(80, 45), 0, "picture");
    expectNear(kRed, frames[0].at(21, 2), 0, "picture corner");
    expectNear(kBlue, frames[0].at(150, 45), 0, "right border");
}

TEST_F(PictureTest, RotationAndExifOrientationTurnThePictureClockwise) {
    // Left half red, right half green: a quarter turn to the right puts red on top.
    auto halves = [](int x, int) { return x < 20 ? kRed : kGreen; };
    std::string ppm = m_dir + "/halves.ppm";
    writePpm(ppm, 40, 30, halves);
    // Orientation 6 says: show the stored picture turned right, as the rotation case does.
    std::string stored = m_dir + "/stored.jpg";
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -i " + ppm + " -q:v 2 " + stored));
    ASSERT_EQ(0, run("exiftool -overwrite_original -n -Orientation=6 " + stored));

    struct Case {
        const char* name;
        std::string item;
    } cases[] = {
        {"rotation", pictureFilter(ppm, 2, "#000000", M_PI / 2)},
        {"exif",
         "<picture><parameter rotation=\"0\" uri=\"file://" + stored +
             "\" shadow=\"false\"><start x=\"0\" y=\"0\" z=\"0\"/><end x=\"0\" y=\"0\" z=\"0\"/>"
             "<color r=\"0\" g=\"0\" b=\"0\"/></parameter></picture>"},
    };
    for (const Case& c : cases) {
        auto frames = renderAt(videoInfile(2, track(0, 2, 0, c.item)), 160, 90, {0.0});
        ASSERT_EQ(1u, frames.size()) << c.name;
        // Upright 30x40 fitted to 90 lines: 67.5 wide, centred.
        expectNear(kRed, frames[0].at(80, 20), 12, std::string(c.name) + " top");
        expectNear(kGreen, frames[0].at(80, 70), 12, std::string(c.name) + " bottom");
        expectNear({0, 0, 0}, frames[0].at(20, 45), 0, std::string(c.name) + " border");
    }
}

TEST_F(PictureTest, PhotosTurnByTheOrientationTheEditorsReadersFind) {
    // Photos whose EXIF blocks only a walk of their segments tells apart, or whose
    // orientation is stored as LONG or BYTE: each shows as djpeg's picture turned by the
    // orientation exiftool reads, as the editor shows it.
    const struct {
        const char* name;
        int degrees;
    } cases[] = {{"orientation_long", 90}, {"orientation_byte", 270}, {"bad_block_then_good", 90},
                 {"two_good_blocks", 180}, {"inside_comment", 90},    {"after_first_scan", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string photo = std::string(LUMI_PHOTO_DATA_DIR) + "/walk_" + c.name + ".jpg";
        const std::string turned = m_dir + "/" + c.name + ".ppm";
        ASSERT_EQ(0, run("djpeg -pnm '" + photo + "' | convert - -rotate " +
                         std::to_string(c.degrees) + " '" + turned + "'"));
        auto ours =
            renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(photo, 2))), 160, 90, {0.0});
        auto want =
            renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(turned, 2))), 160, 90, {0.0});
        ASSERT_EQ(1u, ours.size());
        ASSERT_EQ(1u, want.size());
        double difference = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(ours[0].at(x, y)[channel] - want[0].at(x, y)[channel]);
        EXPECT_LT(difference / (160 * 90 * 3), 4.0);
    }
}

TEST_F(PictureTest, TurnedPictureKeepsTheDetailOfItsTurnedSize) {
    // A portrait picture turned a quarter right into a landscape frame needs the pixels of
    // its turned size: stripes 4 frame pixels apart show as sharp as those of the same
    // picture stored turned.
    const int W = 360, H = 1440;
    auto band = [](int i) { return i / 18 % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; };
    std::string portrait = m_dir + "/portrait.ppm", landscape = m_dir + "/landscape.ppm";
    writePpm(portrait, W, H, [&](int, int y) { return band(y); });
    writePpm(landscape, H, W, [&](int x, int) { return band(H - 1 - x); });
    auto turned =
        renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(portrait, 2, "#000000", M_PI / 2))),
                 160, 90, {0.0});
    auto stored =
        renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(landscape, 2))), 160, 90, {0.0});
    ASSERT_EQ(1u, turned.size());
    ASSERT_EQ(1u, stored.size());
    // 160 x 40 from line 25.
    double difference = 0, contrast = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 4; x < 156; ++x) {
            difference += std::abs(turned[0].at(x, y)[1] - stored[0].at(x, y)[1]);
            contrast += std::abs(stored[0].at(x, y)[1] - 128);
        }
    const double pixels = 30 * 152;
    EXPECT_GT(contrast / pixels, 100) << "the stripes show";
    EXPECT_LT(difference / pixels, 12) << "as sharp turned as stored turned";
}

TEST_F(PictureTest, APictureTwoTracksShowAtOnceIsReadOnce) {
    // The same picture in two tracks crossfading into each other, the second zoomed a little
    // deeper: it shows the picture the first read (gone from the disk by then), not one read
    // again for its own zoom. Something else starts before it, as a title would.
    std::string pic = m_dir + "/once.ppm";
    writePpm(pic, 320, 180, [](int, int) { return kGreen; });
    const double first[3] = {0, 0, 0.1}, second[3] = {0, 0, 0.11};
    std::string movie =
        videoInfile(3, track(0, 2, 0, pictureFilter(pic, 2, "#000000", 0, first, first)) +
                           track(0.4, 0.1, 3, filter("filter_overlay103.filter", 0.1)) +
                           track(1, 2, 0, pictureFilter(pic, 2, "#000000", 0, second, second)) +
                           track(1, 1, 5, filter("transitions/transition_crossfade.seq", 1)));
    auto p = paramsOf(movie, 64, 36, 25, 1);
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    ASSERT_NE(nullptr, x) << lastErrorText();
    x->vtbl->play(x);
    ASSERT_EQ(1, x->vtbl->advance(x)) << lastErrorText();
    ASSERT_EQ(0, std::remove(pic.c_str()));
    int frames = 1;
    Frame last;
    while (x->vtbl->advance(x)) {
        ++frames;
        last = grabFrame(x);
    }
    EXPECT_EQ(75, frames) << lastErrorText();
    expectNear(kGreen, last.at(32, 18), 0, "the second track");
    x->vtbl->release(x);
}

TEST_F(PictureTest, PicturesOfEachFormatShrinkToTheirColours) {
    // Four quarters of 1001 x 667 (lines in bands that do not divide them), shrunk into a
    // 160 x 90 frame on blue: planes, palettes, grey, deep colour and transparency each come
    // through.
    const std::string quarters =
        "color=c=0xE03020:s=1001x667,drawbox=x=500:y=0:w=501:h=333:color=0x2060E0:t=fill,"
        "drawbox=x=0:y=333:w=500:h=334:color=0x20C040:t=fill,"
        "drawbox=x=500:y=333:w=501:h=334:color=0xF0F0F0:t=fill";
    const Rgb red{224, 48, 32}, blue{32, 96, 224}, green{32, 192, 64}, white{240, 240, 240};
    auto grey = [](const Rgb& c) {
        const int y = int(0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2] + 0.5);
        return Rgb{y, y, y};
    };
    struct Case {
        const char* file;
        std::string filters;  // after the quarters
        Rgb corners[4];       // top left, top right, bottom left, bottom right
        int tolerance;
    } cases[] = {
        {"rgb.png", "format=rgb24", {red, blue, green, white}, 2},
        {"rgba.png",
         "format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(gt(X,499)*gt(Y,332),0,255)'",
         {red, blue, green, {0, 0, 255}},
         2},
        {"palette.gif", "format=rgb8", {red, blue, green, white}, 40},
        {"grey.png", "format=gray", {grey(red), grey(blue), grey(green), grey(white)}, 12},
        {"deep.png", "format=rgb48be", {red, blue, green, white}, 4},
        {"planes.tiff", "format=yuv444p", {red, blue, green, white}, 8},
        {"subsampled.webp", "format=yuv420p", {red, blue, green, white}, 16},
    };
    for (const Case& c : cases) {
        const std::string file = m_dir + "/" + c.file;
        ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i \"" + quarters + "," + c.filters +
                         "\" -frames:v 1 " + file))
            << c.file;
        auto frames = renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(file, 2, "#0000FF"))),
                               160, 90, {0.0});
        ASSERT_EQ(1u, frames.size()) << c.file;
        // 135 x 90 from x = 12.5.
        const int at[4][2] = {{45, 22}, {115, 22}, {45, 68}, {115, 68}};
        for (int i = 0; i < 4; ++i)
            expectNear(c.corners[i], frames[0].at(at[i][0], at[i][1]), c.tolerance,
                       std::string(c.file) + " quarter " + std::to_string(i));
        expectNear({0, 0, 255}, frames[0].at(5, 45), 0, std::string(c.file) + " border");
    }
}

TEST_F(PictureTest, ShadowDarkensTheBackgroundBesideThePicture) {
    std::string pic = m_dir + "/red.ppm";
    writePpm(pic, 40, 30, [](int, int) { return kRed; });
    auto with = renderAt(
        videoInfile(2, track(0, 2, 0, pictureFilter(pic, 2, "#FFFFFF", 0, nullptr, nullptr, true))),
        160, 90, {0.0});
    auto without =
        renderAt(videoInfile(2, track(0, 2, 0, pictureFilter(pic, 2, "#FFFFFF"))), 160, 90, {0.0});
    ASSERT_EQ(1u, with.size());
    ASSERT_EQ(1u, without.size());
    // The shadow lies 2.4 px right of and below the picture (x 140..142.4).
    expectNear({255, 255, 255}, without[0].at(141, 45), 0, "no shadow");
    expectNear({128, 128, 128}, with[0].at(141, 45), 1, "shadow");
    expectNear({255, 255, 255}, with[0].at(141, 1), 0, "above the shadow");
    expectNear({255, 255, 255}, with[0].at(145, 45), 0, "beyond the shadow");
}

/// Where a point of a picture that fills the frame appears for Ken Burns values.
void expectedPoint(double W, double H, const double v[3], double px, double py, double& u,
                   double& w) {
    double ww = W - 2 * v[2] * W / 1.1, wh = ww * H / W;
    double cx = W / 2 - v[0] * W / 2, cy = H / 2 + v[1] * H;
    u = (px - (cx - ww / 2)) * W / ww;
    w = (py - (cy - wh / 2)) * H / wh;
}

TEST_F(PictureTest, KenBurnsWindowPlacesAMarkerWithinAQuarterPixel) {
    // A 16:9 picture that fills the frame exactly; a bright 4x4 marker centred at (100, 50).
    std::string pic = m_dir + "/marker.ppm";
    writePpm(pic, 320, 180, [](int x, int y) {
        return x >= 98 && x < 102 && y >= 48 && y < 52 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    });
    const double start[3] = {0, 0, 0}, end[3] = {0.3, -0.1, 0.25};
    const double duration = 4;
    auto frames = renderAt(
        videoInfile(duration,
                    track(0, duration, 0, pictureFilter(pic, duration, "#000000", 0, start, end))),
        320, 180, {0.0, 2.0, 3.96});
    ASSERT_EQ(3u, frames.size());
    const double times[3] = {0.0, 2.0, 3.96};
    for (int i = 0; i < 3; ++i) {
        double p = times[i] / duration, v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = start[k] + (end[k] - start[k]) * p;
        double u, w;
        expectedPoint(320, 180, v, 100, 50, u, w);
        double cx, cy;
        ASSERT_TRUE(centroid(frames[size_t(i)], int(u) - 12, int(w) - 12, int(u) + 12, int(w) + 12,
                             cx, cy));
        EXPECT_NEAR(u, cx, 0.25) << "t=" << times[i];
        EXPECT_NEAR(w, cy, 0.25) << "t=" << times[i];
    }
}

}  // namespace

TEST_F(PictureTest, NextPictureDecodedAheadFailsOnlyWhenItIsDue) {
    // The second picture is decoded while the first plays; its damage must show at its own
    // first frame, naming it, not before.
    std::string good = m_dir + "/good.ppm", bad = m_dir + "/bad.jpg";
    writePpm(good, 40, 30, [](int, int) { return kGreen; });
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    const unsigned char damaged[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x03, 0x42, 0x42, 0x42};
    std::fwrite(damaged, 1, sizeof damaged, f);
    std::fclose(f);
    std::string movie = videoInfile(2, track(0, 1, 0, pictureFilter(good, 1)) +
                                           track(1, 1, 0, pictureFilter(bad, 1)));
    quorvane_animation_node_params p{};
    p.width = 32, p.height = 18, p.infile = movie.c_str(), p.frameRateNum = 25, p.frameRateDen = 1;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 1, 0, nullptr);
    ASSERT_NE(nullptr, x);
    x->vtbl->play(x);
    int rendered = 0;
    while (x->vtbl->advance(x))
        ++rendered;
    EXPECT_EQ(25, rendered);
    std::string error = lastErrorText();
    EXPECT_NE(std::string::npos, error.find(bad)) << error;
    x->vtbl->release(x);
}
