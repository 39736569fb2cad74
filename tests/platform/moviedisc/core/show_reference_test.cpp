// A short show (photos in Ken Burns motion, a PNG with alpha, a clip, a cube, a crossfade and
// an iris) looks as it did when its reference frames were kept: ffmpeg's psnr filter judges
// every sampled frame against tests/data/quorvane/show_reference.mkv (lossless). Remake the
// reference with LUMI_REMAKE_SHOW_REFERENCE=1 only where a change is meant to be seen.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

constexpr int kReferenceWidth = 256, kReferenceHeight = 144;
const std::string kReference = LUMI_TEST_DATA_DIR "/show_reference.mkv";

/// Edges, fine lines and smooth slopes: a shift or a blur of a road shows in all of them.
Rgb referenceDetail(int x, int y, int hue) {
    const bool check = ((x / 19) + (y / 13)) % 2;
    return Rgb{(x * 2 + hue) % 256, check ? 200 - hue / 3 : (y * 3) % 256,
               int(127 + 90 * std::sin(x * 0.21 + y * 0.13))};
}

std::string referenceTransition(const std::string& file, double start,
                                const std::string& params = "") {
    return track(start, 0.5, 5, filter("transitions/" + file, 0.5, params));
}

/// The lowest per-frame PSNR (dB) of ffmpeg's psnr filter between two frame files, and how
/// many frames it compared.
struct SJudged {
    double lowest = std::numeric_limits<double>::infinity();
    int frames = 0;
};
SJudged judgeAgainstReference(const std::string& raw, const std::string& stats) {
    const int status =
        run("ffmpeg -y -loglevel error -f rawvideo -pix_fmt bgr0 -s " +
            std::to_string(kReferenceWidth) + "x" + std::to_string(kReferenceHeight) + " -i " +
            raw + " -i " + kReference + " -lavfi '[0][1]psnr=stats_file=" + stats + "' -f null -");
    SJudged judged;
    if (status != 0)
        return judged;
    std::ifstream lines(stats);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("psnr_avg:");
        if (at == std::string::npos)
            continue;
        ++judged.frames;
        const std::string value = line.substr(at + 9, line.find(' ', at) - at - 9);
        if (value != "inf")
            judged.lowest = std::min(judged.lowest, std::atof(value.c_str()));
    }
    return judged;
}

TEST(ShowReferenceTest, FramesOfAShowWithAClipAndACubeStayAsTheyWere) {
    const std::string dir = tempFolder();
    const std::string landscape = dir + "/landscape.ppm", portrait = dir + "/portrait.ppm";
    writePpm(landscape, 960, 540, [](int x, int y) { return referenceDetail(x, y, 0); });
    writePpm(portrait, 300, 520, [](int x, int y) { return referenceDetail(x, y, 120); });
    const std::string png = dir + "/alpha.png", clip = dir + "/clip.mkv";
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=400x300 -frames:v 1 -vf "
                     "\"format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':"
                     "a='255*lt(hypot(X-200\\,Y-150)\\,140)'\" " +
                     png));
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=480x270:r=25:d=2 -c:v ffv1 "
                     "-pix_fmt yuv420p " +
                     clip));
    const double s1[3] = {-0.04, -0.03, 0.02}, e1[3] = {0.05, 0.04, 0.18};
    const double s2[3] = {0.03, 0.02, 0.1}, e2[3] = {-0.03, -0.02, 0.0};
    const std::string video = "<video duration=\"2\" starttime=\"0\" src=\"" + clip +
                              "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    const std::string tracks =
        track(0, 1.5, 0, pictureFilter(landscape, 1.5, "#000000", 0, s1, e1)) +
        referenceTransition("transition_cube3d.seq", 1.0,
                            param("float", "factor_clockwise", "1") +
                                param("float", "factor_horizontal", "1")) +
        track(1.0, 2.0, 0, video) + referenceTransition("transition_crossfade.seq", 2.5) +
        track(2.5, 1.5, 0, pictureFilter(png, 1.5, "#204060", 0, s2, e2)) +
        referenceTransition("transition_iris.seq", 3.5,
                            param("float", "OffsetX", "0.5") + param("float", "OffsetY", "0.5")) +
        track(3.5, 1.5, 0, pictureFilter(portrait, 1.5, "#402010", 0, e1, s1));
    // Every tenth frame and more through the cube, the clip's start and the other transitions.
    std::vector<double> times;
    for (int frame : {0, 10, 20, 26, 29, 32, 35, 40, 50, 60, 64, 68, 72, 80, 89, 92, 96, 105, 124})
        times.push_back(frame / 25.0);
    const std::vector<Frame> frames =
        renderAt(videoInfile(5, tracks), kReferenceWidth, kReferenceHeight, times);
    ASSERT_EQ(times.size(), frames.size());

    const std::string raw = dir + "/frames.bgr0";
    {
        std::ofstream out(raw, std::ios::binary);
        for (const Frame& f : frames)
            out.write(reinterpret_cast<const char*>(f.bytes.data()),
                      std::streamsize(f.bytes.size()));
    }
    if (std::getenv("LUMI_REMAKE_SHOW_REFERENCE")) {
        ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f rawvideo -pix_fmt bgr0 -s " +
                         std::to_string(kReferenceWidth) + "x" + std::to_string(kReferenceHeight) +
                         " -i " + raw + " -c:v ffv1 -pix_fmt bgr0 " + kReference));
        GTEST_SKIP() << "reference remade: " << kReference;
    }
    const SJudged judged = judgeAgainstReference(raw, dir + "/psnr.txt");
    EXPECT_EQ(int(frames.size()), judged.frames) << "ffmpeg compared no or other frames";
    EXPECT_GE(judged.lowest, 50.0);
    RecordProperty("lowest_psnr_db", std::to_string(judged.lowest));
}

}  // namespace
