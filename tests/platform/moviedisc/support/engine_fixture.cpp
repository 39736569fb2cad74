// Engine test helpers over the C header.
#include "platform/moviedisc/support/engine_fixture.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

namespace quorvanetest {

// Composes infile descriptions as text, renders them through an extractor or a graph node, and
// reduces the resulting frames to values a test can compare. Text runs from param through filter,
// blank or pictureFilter into track and videoInfile, and paramsOf then points at the finished
// string without copying it. renderAt and renderAll drive the extractor through play and advance
// and copy each frame with grabFrame before moving on. Helpers that return a value record failures
// with EXPECT and return what they have, since ASSERT only works in void functions.
Rgb Frame::at(int x, int y) const {
    // Pixel (3, 2) of a frame 10 wide starts at byte (2 * 10 + 3) * 4 = 92. The coordinates are
    // not checked, so they must lie inside the frame.
    const uint8_t* p = &bytes[(size_t(y) * width + x) * 4];
    // The bytes are stored blue first, so reading them backwards gives red, green, blue.
    return {p[2], p[1], p[0]};
}

void writePpm(const std::string& path, int width, int height,
              const std::function<Rgb(int, int)>& color) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed open leaves only this function; the calling test runs on unless it checks for the
    // fatal failure itself.
    ASSERT_NE(nullptr, f) << path;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = color(x, y);
            // The cast keeps the low eight bits, so color has to return channels from 0 to 255;
            // 256 would be written as 0.
            unsigned char b[3] = {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2])};
            std::fwrite(b, 1, 3, f);
        }
    std::fclose(f);
}

int run(const std::string& command) {
    // The redirection is appended to the text, so in a line of several commands it silences only
    // the last one.
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    // A command ended by a signal has no exit code and gives -1, which no normal exit can give.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string videoInfile(double duration, const std::string& tracks) {
    // std::to_string writes six decimals, so 2.5 becomes 2.500000 and anything finer than a
    // microsecond is lost.
    return "<infile><videotracklist duration=\"" + std::to_string(duration) + "\" id=\"v\">" +
           tracks + "</videotracklist></infile>";
}

std::string track(double start, double duration, int index, const std::string& item,
                  const std::string& extra) {
    return "<track duration=\"" + std::to_string(duration) + "\" start=\"" + std::to_string(start) +
           "\" index=\"" + std::to_string(index) + "\" " +
           (extra.find("enabled") == std::string::npos ? "enabled=\"1\" " : "") + extra + ">" +
           item + "</track>";
}

std::string filter(const std::string& src, double duration, const std::string& parameters) {
    return "<filter duration=\"" + std::to_string(duration) + "\" src=\"" + src + "\">" +
           parameters + "</filter>";
}

std::string param(const std::string& kind, const std::string& name, const std::string& value) {
    return "<" + kind + " name=\"" + name + "\" value=\"" + value + "\"/>";
}

std::string blank(double duration, const std::string& color, const std::string& type) {
    return filter("/opt/lumivista/filter/blank/filter_blank.filter", duration,
                  param("string", "skinpath", "file:///c:/") +
                      param("string", "backgroundType", type) + param("string", "color", color));
}

std::string pictureFilter(const std::string& file, double duration, const std::string& color,
                          double rotation, const double* start, const double* end, bool shadow) {
    std::string p = param("boolean", "enableshadow", shadow ? "1" : "0") +
                    param("float", "rotation", std::to_string(rotation)) +
                    param("string", "color", color) + param("uri", "first", "file://" + file);
    // Start names sit at i and end names at i + 3, so i = 1 writes starty and endy. Each pointer
    // given must reach three doubles; a null one leaves its whole group out.
    const char* names[6] = {"startx", "starty", "startz", "endx", "endy", "endz"};
    for (int i = 0; i < 3; ++i) {
        if (start)
            p += param("float", names[i], std::to_string(start[i]));
        if (end)
            p += param("float", names[i + 3], std::to_string(end[i]));
    }
    return filter("kenburns/anim_kenburns.seq", duration, p);
}

quorvane_animation_node_params paramsOf(const std::string& infile, int width, int height,
                                        int rateNum, int rateDen) {
    quorvane_animation_node_params p{};
    p.width = width;
    p.height = height;
    p.infile = infile.c_str();
    p.baseUri = "C:\\";
    p.frameRateNum = rateNum;
    p.frameRateDen = rateDen;
    p.pixelAspectNum = 1;
    p.pixelAspectDen = 1;
    return p;
}

kvr_id animationNodePort(kvr_graph graph, const quorvane_animation_node_params& params) {
    quorvane_node_context nc{nullptr, graph, nullptr};
    quorvane_node* node = MovieDisc_getAnimationKVRNode(&nc, &params);
    EXPECT_NE(nullptr, node);
    // The port is kept as an ID, which is read before the node object is released. A refused node
    // has already failed the expectation and gives 0.
    const kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
    if (node)
        node->vtbl->release(node);
    return port;
}

Frame grabFrame(quorvane_extractor* x) {
    Frame f;
    f.width = x->vtbl->getWidth(x);
    f.height = x->vtbl->getHeight(x);
    void* pixels = nullptr;
    int stride = 0;
    x->vtbl->lockFrame(x, &pixels, &stride);
    f.bytes.resize(size_t(f.width) * f.height * 4);
    // Rows are copied one by one because the stride may be larger than width * 4. With width 10
    // and stride 64, row 2 is read at byte 128 and stored at byte 80.
    for (int y = 0; y < f.height; ++y)
        std::copy_n(static_cast<uint8_t*>(pixels) + size_t(y) * stride, size_t(f.width) * 4,
                    f.bytes.begin() + ptrdiff_t(y) * f.width * 4);
    x->vtbl->unlockFrame(x);
    return f;
}

std::string lastErrorText() {
    quorvane_error* e = MovieDisc_getLastError();
    if (!e)
        return "";
    // The text is copied into a string before the error object is released.
    std::string text = e->vtbl->getString(e);
    e->vtbl->release(e);
    return text;
}

std::vector<Frame> renderAt(const std::string& infile, int width, int height,
                            const std::vector<double>& times, int rateNum, int rateDen,
                            quorvane_context* context) {
    auto p = paramsOf(infile, width, height, rateNum, rateDen);
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, context, &p, 0, 0, nullptr);
    EXPECT_NE(nullptr, x) << lastErrorText();
    std::vector<Frame> frames;
    if (!x)
        return frames;
    x->vtbl->play(x);
    for (double t : times) {
        // Each time needs its own seek, then an advance to produce the frame, then the grab. A
        // failed advance is reported but still adds a frame, so results stay aligned with times.
        x->vtbl->seek(x, t, 1);
        EXPECT_EQ(1, x->vtbl->advance(x)) << "t=" << t << ": " << lastErrorText();
        frames.push_back(grabFrame(x));
    }
    x->vtbl->close(x);
    x->vtbl->release(x);
    return frames;
}

std::vector<Frame> renderAll(const std::string& infile, int width, int height, int rateNum,
                             int rateDen) {
    auto p = paramsOf(infile, width, height, rateNum, rateDen);
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    EXPECT_NE(nullptr, x) << lastErrorText();
    std::vector<Frame> frames;
    if (!x)
        return frames;
    x->vtbl->play(x);
    // Advance answers zero when it has no further frame, so the number of frames comes from the
    // extractor and not from a calculation here.
    while (x->vtbl->advance(x))
        frames.push_back(grabFrame(x));
    x->vtbl->release(x);
    return frames;
}

double framePsnr(const Frame& a, const Frame& b) {
    double sum = 0;
    size_t count = 0;
    // The fourth byte of a pixel carries no colour and is skipped. Both frames must have the same
    // size, as b is indexed by the length of a.
    for (size_t i = 0; i < a.bytes.size(); i += 4)
        for (size_t k = 0; k < 3; ++k, ++count) {
            const double d = double(a.bytes[i + k]) - double(b.bytes[i + k]);
            sum += d * d;
        }
    // Equal frames would divide by zero below, and so would two empty ones, whose count is 0.
    if (sum == 0)
        return std::numeric_limits<double>::infinity();
    // If every colour byte differs by 1, the mean square is 1 and the result is about 48.13 dB.
    return 10 * std::log10(255.0 * 255.0 / (sum / double(count)));
}

uint64_t hashFrames(const std::vector<Frame>& frames) {
    uint64_t h = 1469598103934665603ull;
    // Unlike framePsnr this takes in the fourth byte of each pixel. Frame sizes and borders leave
    // no trace, only the sequence of bytes does.
    for (const Frame& f : frames)
        for (uint8_t b : f.bytes)
            h = (h ^ b) * 1099511628211ull;
    return h;
}

bool centroid(const Frame& frame, int x0, int y0, int x1, int y1, double& cx, double& cy) {
    double sum = 0, sx = 0, sy = 0;
    // The box is half open and is clipped to the frame, so it may reach beyond the edges.
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
            Rgb c = frame.at(x, y);
            double w = c[0] + c[1] + c[2];
            // Weights apply to pixel centres, so a single bright pixel at (4, 7) gives (4.5, 7.5).
            sum += w, sx += w * (x + 0.5), sy += w * (y + 0.5);
        }
    // A black or empty box has no centre; cx and cy then keep the caller's values.
    if (sum <= 0)
        return false;
    cx = sx / sum, cy = sy / sum;
    return true;
}

}  // namespace quorvanetest
