// Decoding and composing GIFs of 50, 200 and 800 frames against ImageMagick's
// `convert -coalesce` of the same file in the same run. Counters: "vs_convert"
// is our time divided by convert's (process start included), "us_per_frame"
// our time per frame, which stays flat when the work grows linearly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <wx/anidecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>
#include <wx/wfstream.h>

#include "graphics/animation/gif_frames.h"

namespace {

/// A GIF of `frames` 96x64 frames, each a square moving over a striped
/// background, written by the toolkit's GIF encoder to `path`.
bool writeGif(const std::string& path, int frames) {
    wxImageArray images;
    for (int i = 0; i < frames; ++i) {
        wxImage image(96, 64);
        image.SetRGB(wxRect(0, 0, 96, 64), 40, 40, 120);
        image.SetRGB(wxRect(0, (i * 3) % 60, 96, 4), 200, 200, 40);
        image.SetRGB(wxRect(i % 80, 20, 16, 16), 220, 30, 30);
        wxPalette* palette = nullptr;
        wxImage indexed;
        wxQuantize::Quantize(image, indexed, &palette, 16);
        indexed.SetPalette(*palette);
        delete palette;
        images.Add(indexed);
    }
    wxFFileOutputStream out(path);
    return out.IsOk() && wxGIFHandler().SaveAnimation(images, &out, false, 40);
}

double secondsOf(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GifFrames(benchmark::State& state) {
    static const bool ready = wxInitialize();
    (void)ready;
    const int frames = static_cast<int>(state.range(0));
    char folder[] = "/tmp/lumi-gif-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/anim.gif";
    if (!writeGif(path, frames)) {
        state.SkipWithError("GIF not written");
        return;
    }
    double ours = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        wxFFileInputStream in(path);
        graphics::animation::SGifFrames decoded;
        if (!graphics::animation::decodeGifFrames(in, decoded) ||
            int(decoded.frames.size()) != frames) {
            state.SkipWithError("GIF not decoded");
            break;
        }
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    const double convert = secondsOf("convert '" + path + "' -coalesce null:");
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
    if (runs == 0 || convert <= 0)
        return;
    state.counters["vs_convert"] = ours / runs / convert;
    state.counters["us_per_frame"] = ours / runs / frames * 1e6;
}
BENCHMARK(BM_GifFrames)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
