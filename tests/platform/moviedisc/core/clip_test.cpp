// Clips: a file made by ffmpeg with one colour per second plays from "starttime" on; a
// registered description plays through "infile-id"; a clip, alone, in transitions and placed
// over a picture, painted straight into bytes, looks as its frames composed in layers.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

TEST(ClipTest, ShowsTheColoursOfTheFileFromItsStartTime) {
    std::string dir = tempFolder();
    std::string clip = dir + "/colours.mkv";
    ASSERT_EQ(0,
              run("ffmpeg -y -loglevel error -f lavfi -i color=c=red:s=64x48:r=25:d=1 -f lavfi -i "
                  "color=c=lime:s=64x48:r=25:d=1 -f lavfi -i color=c=blue:s=64x48:r=25:d=1 "
                  "-filter_complex "
                  "'[0][1][2]concat=n=3' -c:v ffv1 -pix_fmt yuv444p " +
                  clip));
    std::string video = "<video duration=\"2\" starttime=\"1\" src=\"" + clip +
                        "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    auto frames =
        renderAt(videoInfile(2, track(0, 2, 0, video)), 64, 48, {0.0, 0.96, 1.0, 1.5, 0.2});
    ASSERT_EQ(5u, frames.size());
    const Rgb want[5] = {{0, 255, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 255}, {0, 255, 0}};
    for (size_t i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(want[i][size_t(c)], frames[i].at(32, 24)[size_t(c)], 3) << "frame " << i;
}

TEST(ClipTest, PlaysARegisteredDescription) {
    quorvane_context* context = MovieDisc_createContext(nullptr, 2);
    ASSERT_NE(nullptr, context);
    std::string inner =
        videoInfile(2, track(0, 1, 0, blank(1, "#FF0000")) + track(1, 1, 0, blank(1, "#0000FF")));
    EXPECT_EQ(1, context->vtbl->registerInfile(context, "theme0", inner.c_str()));
    std::string movie = videoInfile(
        2, track(0, 2, 0, "<video duration=\"1\" starttime=\"1\" infile-id=\"theme0\"/>"));
    auto frames = renderAt(movie, 32, 18, {0.5}, 25, 1, context);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ((Rgb{0, 0, 255}), frames[0].at(5, 5));
    // The context survives its serial form.
    quorvane_context* copy = MovieDisc_createContext(nullptr, 0);
    EXPECT_EQ(1, copy->vtbl->readSerialized(copy, context->vtbl->serialize(context)));
    frames = renderAt(movie, 32, 18, {0.5}, 25, 1, copy);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ((Rgb{0, 0, 255}), frames[0].at(5, 5));
    EXPECT_EQ(0, copy->vtbl->readSerialized(copy, "<quorvanecontext>\xF0\x9F</quorvanecontext>"));
    copy->vtbl->release(copy);
    context->vtbl->release(context);
}

TEST(ClipTest, ClipFramesPaintedStraightLookAsTheirLayeredComposition) {
    const std::string dir = tempFolder();
    const std::string landscape = dir + "/landscape.ppm", clip = dir + "/clip.mkv";
    writePpm(landscape, 640, 360, [](int x, int y) {
        const bool check = ((x / 19) + (y / 13)) % 2;
        return Rgb{(x * 2) % 256, check ? 200 : (y * 3) % 256,
                   int(127 + 90 * std::sin(x * 0.21 + y * 0.13))};
    });
    // Wider than the frame's shape: bars above and below it.
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=400x180:r=25:d=3 -c:v ffv1 "
                     "-pix_fmt yuv420p " +
                     clip));
    auto video = [&](double duration, double start) {
        return "<video duration=\"" + std::to_string(duration) + "\" starttime=\"" +
               std::to_string(start) + "\" src=\"" + clip +
               "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    };
    auto transition = [](const std::string& file, double start, const std::string& params) {
        return track(start, 0.5, 5, filter("transitions/" + file, 0.5, params));
    };
    const double s[3] = {-0.04, -0.03, 0.02}, e[3] = {0.05, 0.04, 0.18};
    // A cube into the clip, the clip alone, a crossfade out of it into a picture with a
    // part of the clip placed over it.
    const std::string tracks =
        track(0, 1.0, 0, pictureFilter(landscape, 1.0, "#000000", 0, s, e)) +
        transition("transition_cube3d.seq", 0.5,
                   param("float", "factor_clockwise", "1") +
                       param("float", "factor_horizontal", "1")) +
        track(0.5, 1.5, 0, video(1.5, 0)) + transition("transition_crossfade.seq", 1.5, "") +
        track(1.5, 1.0, 0, pictureFilter(landscape, 1.0, "#203040", 0, e, s)) +
        track(2.1, 0.4, 8, video(0.4, 1.0), "x=\"0.55\" y=\"0.1\" width=\"0.4\" height=\"0.3\"");
    const std::string show = videoInfile(2.5, tracks);
    setenv("QUORVANE_LAYERED_FRAMES", "1", 1);
    const std::vector<Frame> layered = renderAll(show, 320, 180);
    unsetenv("QUORVANE_LAYERED_FRAMES");
    const std::vector<Frame> direct = renderAll(show, 320, 180);
    ASSERT_EQ(63u, layered.size());
    ASSERT_EQ(layered.size(), direct.size());
    double lowest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < layered.size(); ++i) {
        const double db = framePsnr(layered[i], direct[i]);
        lowest = std::min(lowest, db);
        // The transitions' integer sums lie within a level or two of the layers' floats; the
        // clip alone (from 1 s to 1.5 s) takes the same sums.
        EXPECT_GE(db, 45.0) << "frame " << i;
        if (i >= 25 && i < 37) {
            EXPECT_EQ(std::numeric_limits<double>::infinity(), db) << "frame " << i;
        }
    }
    std::printf("lowest PSNR %.2f dB\n", lowest);
}

}  // namespace
