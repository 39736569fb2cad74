// GIF and MNG decoding against ImageMagick's decoders in the same run, both
// from bytes in memory. GIF: a 2048 x 2048 picture of 256 colours, in pixels
// per second. MNG: a 100-frame 640 x 480 animation played once through, in
// frames per second (ImageMagick decodes every frame at once). The pictures
// are made with ImageMagick's `convert` at start-up. ImageMagick is held to
// one thread, as our decoders use one.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <magick/MagickCore.h>

#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/i_animation_state.h"
#include "peru/gui/format/mng/mng_animation.h"
#include "peru/memory_io_stream.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace {

// Decodes one GIF and one MNG, each with the library and with ImageMagick. The first use of a
// picture runs a shell command and reads back its output; later uses share the kept bytes. The
// library's benchmarks wrap those bytes in a named memory stream and rewind it before loading,
// while ImageMagick gets the block directly after a one-time start-up. A picture that could not be
// made is an empty vector, on which the library's benchmarks skip.
constexpr int kGIFSide = 2048;
constexpr int kMNGFrames = 100;

// The bytes `convert` writes for `arguments` to a temporary file of the
// extension; empty when it fails.
std::vector<uint8_t> convertToBytes(const std::string& arguments, const std::string& extension) {
    // A folder of its own lets the file carry the wanted extension, from which convert picks the
    // output format.
    char folder[] = "/tmp/lumi_bench_XXXXXX";
    if (!mkdtemp(folder))
        return {};
    const std::string path = std::string(folder) + "/picture." + extension;
    std::vector<uint8_t> bytes;
    // The file is read only after convert exits with 0; otherwise the result stays empty.
    if (std::system(("convert " + arguments + " '" + path + "'").c_str()) == 0) {
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            unsigned char buffer[65536];
            size_t count = 0;
            while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                bytes.insert(bytes.end(), buffer, buffer + count);
            std::fclose(file);
        }
    }
    // rmdir removes only an empty folder, so the file has to go first. If convert wrote none,
    // unlink just fails and the folder still goes.
    unlink(path.c_str());
    rmdir(folder);
    return bytes;
}

const std::vector<uint8_t>& gif() {
    // The static keeps an empty result as well, so a failed convert is not tried again.
    static const std::vector<uint8_t> bytes = convertToBytes(
        "-size " + std::to_string(kGIFSide) + "x" + std::to_string(kGIFSide) +
            " gradient:red-blue -swirl 300 -colors 256",
        "gif");
    return bytes;
}

const std::vector<uint8_t>& mng() {
    static const std::vector<uint8_t> bytes = [] {
        // The delay is in hundredths of a second, so 0.1 s a frame, and stands first to apply to
        // the images after it.
        std::string arguments = "-delay 10";
        // Each frame gets its own colours. The last, i = 99, uses 198 and 255 - 198 = 57; above
        // 128 frames these values would leave 0 to 255. The quotes keep the shell from reading the
        // parentheses.
        for (int i = 0; i < kMNGFrames; ++i)
            arguments += " -size 640x480 'gradient:rgb(" + std::to_string(i * 2) + ",0,0)-rgb(0," +
                         std::to_string(255 - i * 2) + ",255)'";
        return convertToBytes(arguments, "mng");
    }();
    return bytes;
}

peru::P<peru::CMemoryIOStream> streamOf(const std::vector<uint8_t>& bytes, const char* uri) {
    peru::P<peru::IURI> name = peru::makeURI(peru::String(uri));
    auto stream = peru::newObject<peru::CMemoryIOStream>(nullptr, name.get());
    // Writing moves the position to the end, so callers seek to 0 before they load.
    stream->write(bytes.data(), int32_t(bytes.size()));
    return stream;
}

// The static's initialiser runs once per process, however often the benchmarks call this.
void startMagick() {
    static bool started = [] {
        MagickCoreGenesis(nullptr, MagickFalse);
        SetMagickResourceLimit(ThreadResource, 1);
        return true;
    }();
    (void)started;
}

// ImageMagick decodes the blob; answers the number of frames, 0 on failure.
size_t magickDecode(const std::vector<uint8_t>& bytes, const char* format) {
    ImageInfo* info = AcquireImageInfo();
    // Names the format outright, so the decoder does not depend on a file name, which a block of
    // memory lacks.
    std::snprintf(info->magick, sizeof info->magick, "%s", format);
    ExceptionInfo* exception = AcquireExceptionInfo();
    Image* images = BlobToImage(info, bytes.data(), bytes.size(), exception);
    // The result is a linked list with one image per frame, or null on failure.
    const size_t frames = images ? GetImageListLength(images) : 0;
    if (images)
        DestroyImageList(images);
    DestroyExceptionInfo(exception);
    DestroyImageInfo(info);
    return frames;
}

void BM_GIFImageLoader(benchmark::State& state) {
    if (gif().empty()) {
        state.SkipWithError("convert could not make the GIF");
        return;
    }
    auto stream = streamOf(gif(), "file:///bench/picture.gif");
    peru::gui::CGIFImageLoader loader;
    for (auto _ : state) {
        stream->seek(0);
        peru::P<peru::gui::IImage> image =
            loader.loadImage(stream.get(), peru::gui::SImageLoadOptions());
        benchmark::DoNotOptimize(image.get());
    }
    // Each pass counts 2048 x 2048 = 4,194,304 pixels, so items per second are pixels per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * kGIFSide * kGIFSide);
}

void BM_MagickGIF(benchmark::State& state) {
    startMagick();
    // A still GIF has to give exactly one image; 0 means a failed decode, and another count is
    // refused too.
    for (auto _ : state)
        if (magickDecode(gif(), "GIF") != 1) {
            state.SkipWithError("ImageMagick could not read the GIF");
            break;
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * kGIFSide * kGIFSide);
}

void BM_MNGAnimationAdvance(benchmark::State& state) {
    if (mng().empty()) {
        state.SkipWithError("convert could not make the MNG");
        return;
    }
    auto stream = streamOf(mng(), "file:///bench/animation.mng");
    stream->seek(0);
    // Loaded once outside the loop; the passes time only playback, each from a new state.
    auto animation = peru::newObject<peru::gui::format::mng::CMNGAnimation>();
    if (!animation->load(stream.get())) {
        state.SkipWithError("the MNG did not load");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        // ImageMagick's animations loop for ever: one pass is kMNGFrames.
        peru::P<peru::gui::IAnimationState> playback = animation->createState();
        // Counts the frame a new state starts on. The loop then adds at most 99, giving 100 for a
        // full pass, or fewer if advance() answers false early.
        ++frames;
        for (int i = 1; i < kMNGFrames && playback->advance(); ++i)
            ++frames;
        benchmark::DoNotOptimize(playback->getImage().get());
    }
    state.SetItemsProcessed(frames);
}

void BM_MagickMNG(benchmark::State& state) {
    startMagick();
    int64_t frames = 0;
    for (auto _ : state) {
        const size_t count = magickDecode(mng(), "MNG");
        if (count == 0) {
            state.SkipWithError("ImageMagick could not read the MNG");
            break;
        }
        // Adds the number really decoded, so the rate stays per frame whatever the list's length.
        frames += int64_t(count);
    }
    state.SetItemsProcessed(frames);
}

}  // namespace

// Benchmarks run in the order they are registered, which puts each library result next to its
// ImageMagick counterpart.
BENCHMARK(BM_GIFImageLoader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagickGIF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MNGAnimationAdvance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagickMNG)->Unit(benchmark::kMillisecond);
