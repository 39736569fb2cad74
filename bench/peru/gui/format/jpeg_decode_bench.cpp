// JPEG decoding of a 24-megapixel photo (6000 x 4000, made at start-up and
// compressed at quality 90), in pixels per second: the JPEG loader against
// plain libjpeg decoding into a buffer (reused, new for every decode, or new
// from the picture buffers, which are advised for huge pages) and against the
// `djpeg` program writing to /dev/null (process start included).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/memory_io_stream.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photo-like picture: smooth gradients with a little noise, so that the
// compressed size is close to a camera's.
std::vector<uint8_t> compressPhoto() {
    std::vector<uint8_t> row(size_t(kWidth) * 3);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    uint32_t noise = 12345;
    while (info.next_scanline < info.image_height) {
        int y = int(info.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            int n = int(noise >> 28) - 8;
            row[3 * x] = uint8_t(std::clamp((x * 255) / kWidth + n, 0, 255));
            row[3 * x + 1] = uint8_t(std::clamp((y * 255) / kHeight + n, 0, 255));
            row[3 * x + 2] = uint8_t(std::clamp(((x + y) / 40) % 256 + n, 0, 255));
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

const std::vector<uint8_t>& photo() {
    static const std::vector<uint8_t> jpeg = compressPhoto();
    return jpeg;
}

void BM_JPGLoader(benchmark::State& state) {
    const std::vector<uint8_t>& jpeg = photo();
    peru::P<peru::IURI> uri = peru::makeURI(peru::String("file:///bench/photo.jpg"));
    auto stream = peru::newObject<peru::CMemoryIOStream>(nullptr, uri.get());
    stream->write(jpeg.data(), int32_t(jpeg.size()));
    peru::gui::format::jpg::CJPGLoader loader;
    for (auto _ : state) {
        stream->seek(0);
        peru::P<peru::gui::IImage> image =
            loader.loadImage(stream.get(), peru::gui::SImageLoadOptions());
        benchmark::DoNotOptimize(image.get());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

enum class EBuffer { kReused, kFresh, kFreshPictureBuffer };

struct SPictureBufferDeleter {
    void operator()(uint8_t* buffer) const { peru::gui::freePictureBuffer(buffer); }
};

// Plain libjpeg into one buffer; a fresh one for every decode is what a
// loader that hands out a new picture must use. On this machine the first
// touch of new pages costs more than the decoding itself, unless the kernel
// backs them with huge pages, as it may for picture buffers.
void decodeWithLibjpeg(benchmark::State& state, EBuffer kind) {
    const std::vector<uint8_t>& jpeg = photo();
    const size_t bytes = size_t(kWidth) * kHeight * 3;
    auto reused = std::make_unique<uint8_t[]>(bytes);
    for (auto _ : state) {
        std::unique_ptr<uint8_t[]> fresh;
        std::unique_ptr<uint8_t, SPictureBufferDeleter> pictureBuffer;
        uint8_t* pixels = reused.get();
        if (kind == EBuffer::kFresh) {
            fresh.reset(new uint8_t[bytes]);
            pixels = fresh.get();
        } else if (kind == EBuffer::kFreshPictureBuffer) {
            pictureBuffer.reset(peru::gui::allocatePictureBuffer(bytes));
            pixels = pictureBuffer.get();
        }
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + size_t(info.output_scanline) * kWidth * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

void BM_LibjpegReusedBuffer(benchmark::State& state) {
    decodeWithLibjpeg(state, EBuffer::kReused);
}
void BM_LibjpegFreshBuffer(benchmark::State& state) { decodeWithLibjpeg(state, EBuffer::kFresh); }
void BM_LibjpegFreshPictureBuffer(benchmark::State& state) {
    decodeWithLibjpeg(state, EBuffer::kFreshPictureBuffer);
}

void BM_DjpegProgram(benchmark::State& state) {
    const std::vector<uint8_t>& jpeg = photo();
    char path[] = "/tmp/lumi_bench_photo_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0 || write(fd, jpeg.data(), jpeg.size()) != ssize_t(jpeg.size())) {
        state.SkipWithError("cannot write the photo");
        return;
    }
    close(fd);
    const std::string command = std::string("djpeg -outfile /dev/null '") + path + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("djpeg failed");
            break;
        }
    }
    unlink(path);
    state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

BENCHMARK(BM_JPGLoader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegReusedBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegFreshBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibjpegFreshPictureBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DjpegProgram)->Unit(benchmark::kMillisecond);

}  // namespace
