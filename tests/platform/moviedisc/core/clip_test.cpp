// Clips: a file made by ffmpeg with one colour per second plays from "starttime" on; a
// registered description plays through "infile-id".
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

}  // namespace
