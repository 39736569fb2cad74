// Media information, thumbnails and loudness of the engine, judged by ffprobe and ffmpeg on
// files that ffmpeg and sox make.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quorvane.h"

#include "platform/moviedisc/support/engine_fixture.h"
#include "support/outside_tool.h"

namespace media_info_test {
namespace {

using quorvanetest::run;
using quorvanetest::tempFolder;

/// "key=value" lines of ffprobe for the first stream of a kind ("v" or "a").
std::map<std::string, std::string> probe(const std::string& file, const char* kind) {
    std::istringstream lines(lumi_test::runTool(
        std::string("ffprobe -v error -select_streams ") + kind + ":0 -show_entries "
        "stream=width,height,duration,display_aspect_ratio -of default=nw=1 '" + file + "'")
            .output);
    std::map<std::string, std::string> values;
    std::string line;
    // The first value of a key wins, and lines without "=" are dropped. With no stream of the kind
    // the map stays empty, which the duration test takes as "no sound to check".
    while (std::getline(lines, line))
        if (auto eq = line.find('='); eq != std::string::npos && !values.count(line.substr(0, eq)))
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// Finds an attribute of the first such element by plain text search. The space after the element
// name keeps "video" from matching a longer name, and the one before the attribute keeps "width"
// from matching the end of another. Either one missing gives an empty text, on which std::stod
// throws and so fails the test.
std::string attribute(const std::string& xml, const std::string& element, const char* name) {
    size_t start = xml.find("<" + element + " ");
    if (start == std::string::npos)
        return {};
    size_t end = xml.find('>', start);
    std::string tag = xml.substr(start, end - start);
    size_t at = tag.find(std::string(" ") + name + "=\"");
    if (at == std::string::npos)
        return {};
    // Steps over the space, the name, the equals sign and the opening quote: 8 characters for
    // width.
    at += strlen(name) + 3;
    return tag.substr(at, tag.find('"', at) - at);
}

// The object is given back through its own table and not by delete. unique_ptr does not call this
// for null, so a failed read is simply an empty Info.
struct InfoDeleter {
    void operator()(quorvane_media_info* info) const { info->vtbl->release(info); }
};
using Info = std::unique_ptr<quorvane_media_info, InfoDeleter>;

// The tests pass kind 1 for video and 2 for sound. The parameters start zeroed and borrow the
// characters of file, which outlive the call.
Info readInfo(const std::string& file, int kind, int width = 0, int height = 0, double time = 0,
              quorvane_decoder_progress* progress = nullptr) {
    quorvane_media_info_params params{};
    params.size = sizeof params;
    params.path = file.c_str();
    params.mediaKind = kind;
    params.thumbnailWidth = width;
    params.thumbnailHeight = height;
    params.thumbnailTime = time;
    params.progress = progress;
    return Info(MovieDisc_readMediaInfoEx(&params));
}

std::string lastErrorText() {
    quorvane_error* error = MovieDisc_getLastError();
    if (!error)
        return {};
    // The text is copied before the release, since the pointer belongs to the error object.
    std::string text = error->vtbl->getString(error);
    error->vtbl->release(error);
    return text;
}

class MediaInfoTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, and all its tests share the folder. A test
    // that needs more files adds them under names of its own.
    static void SetUpTestSuite() {
        folder = new std::string(tempFolder());
        const std::string f = *folder;
        const char* lavfi = "ffmpeg -v error -y -f lavfi -i ";
        ASSERT_EQ(0, run(std::string(lavfi) + "testsrc2=size=320x240:rate=25:duration=4 "
                         "-f lavfi -i sine=frequency=440:duration=4 -c:v libx264 -pix_fmt yuv420p "
                         "-c:a aac -shortest '" + f + "/h264.mp4'"));
        // Both sides are odd, so a size rounded to even numbers would show.
        ASSERT_EQ(0, run(std::string(lavfi) + "testsrc=size=321x181:rate=30:duration=3 "
                         "-c:v mpeg4 -q:v 3 '" + f + "/odd.avi'"));
        // The pixels are wider than high here: 480 * 4/3 = 640, and 640 to 360 is 16:9, while the
        // pixel counts alone would give 4:3.
        ASSERT_EQ(0, run(std::string(lavfi) + "testsrc2=size=480x360:rate=25:duration=3 "
                         "-vf setsar=4/3 -c:v libx264 -pix_fmt yuv420p '" + f + "/sar.mp4'"));
        ASSERT_EQ(0, run("sox -n -r 44100 -c 2 '" + f + "/tone.wav' synth 3.5 sine 440 vol 0.3"));
        ASSERT_EQ(0, run("sox -n -r 44100 -c 2 '" + f + "/tone.mp3' synth 5 sine 440 vol 0.3"));
    }
    static std::string* folder;
};
std::string* MediaInfoTest::folder = nullptr;

TEST_F(MediaInfoTest, DurationsSizesAndAspectAgreeWithFfprobe) {
    struct Case {
        const char* file;
        int kind;
    };
    for (const Case& c : {Case{"h264.mp4", 1}, Case{"odd.avi", 1}, Case{"sar.mp4", 1},
                          Case{"tone.wav", 2}, Case{"tone.mp3", 2}}) {
        const std::string file = *folder + "/" + c.file;
        Info info = readInfo(file, c.kind);
        ASSERT_TRUE(info) << c.file << ": " << lastErrorText();
        const std::string xml = info->vtbl->getXML(info.get());
        if (c.kind == 1) {
            auto video = probe(file, "v");
            EXPECT_EQ(video["width"], attribute(xml, "video", "width")) << c.file;
            EXPECT_EQ(video["height"], attribute(xml, "video", "height")) << c.file;
            EXPECT_EQ(video["display_aspect_ratio"],
                      attribute(xml, "decodeinfo-video", "aspect-ratio"))
                << c.file;
            // The tolerance is one frame at 25 frames a second.
            EXPECT_NEAR(std::stod(video["duration"]),
                        std::stod(attribute(xml, "video", "duration")), 0.04)
                << c.file;
            EXPECT_EQ("ffmpeg05.decoder", attribute(xml, "decodeinfo-video", "decoder"));
            EXPECT_EQ("tlm_ffmpeg05.dll", attribute(xml, "decodeinfo-video", "dll"));
        }
        // Sound is checked wherever ffprobe finds it, so h264.mp4 is judged on both streams.
        auto audio = probe(file, "a");
        if (!audio.empty()) {
            // One AAC frame of 1024 samples lasts about 0.023 s at 44100 Hz, so a length wrong by
            // a whole frame fails.
            EXPECT_NEAR(std::stod(audio["duration"]),
                        std::stod(attribute(xml, "audio", "duration")), 0.01)
                << c.file;
        }
    }
}

TEST_F(MediaInfoTest, ThumbnailMatchesFfmpegsPicture) {
    const std::string file = *folder + "/h264.mp4";
    Info info = readInfo(file, 1, 64, 64, 2.5);
    ASSERT_TRUE(info);
    const quorvane_picture* picture = info->vtbl->getThumbnail(info.get());
    ASSERT_TRUE(picture);
    ASSERT_EQ(64, picture->width);
    ASSERT_EQ(64, picture->height);
    const std::string raw = *folder + "/thumb.raw";
    // Like the thumbnail, the 320x240 picture is squeezed into a square without bars. The bgr0
    // layout gives the same byte order as the thumbnail.
    ASSERT_EQ(0, run("ffmpeg -v error -y -ss 2.5 -i '" + file +
                     "' -frames:v 1 -s 64x64 -pix_fmt bgr0 -f rawvideo '" + raw + "'"));
    std::ifstream in(raw, std::ios::binary);
    std::vector<uint8_t> reference((std::istreambuf_iterator<char>(in)), {});
    // The loop below indexes the reference without a check, so a short file has to end the test
    // here.
    ASSERT_EQ(size_t(64 * 64 * 4), reference.size());
    double squares = 0;
    int samples = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                // The thumbnail's lines are strideBytes apart, while the raw file packs them at 64
                // * 4 bytes. The fourth byte is padding and is not compared.
                double d = double(picture->pixels[y * picture->strideBytes + 4 * x + channel]) -
                           reference[(y * 64 + x) * 4 + channel];
                squares += d * d;
                ++samples;
            }
    double mse = squares / samples;
    // Equal pictures would divide by zero, so they count as 99. The 30 dB asked for below allows a
    // mean square error of about 65, or roughly 8 levels a channel.
    double psnr = mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
    EXPECT_GE(psnr, 30.0);
}

// A negative result asks the reader to stop.
int abortingProgress(quorvane_decoder_progress*, int, const char*, const char*) { return -1; }

TEST_F(MediaInfoTest, BadInputGivesNullAndTheReason) {
    const std::string f = *folder;
    run("head -c 5000 /dev/urandom > '" + f + "/random.bin'");
    run("head -c 3000 '" + f + "/h264.mp4' > '" + f + "/cut.mp4'");
    run(": > '" + f + "/empty.mp4'");
    // Besides the three broken files come the folder itself, a name that is not valid UTF-8 and
    // was never created, and a good sound file asked for as video.
    for (const std::string& file : {f + "/random.bin", f + "/cut.mp4", f + "/empty.mp4", f,
                                    f + "/\xff\xfe.mp4", f + "/tone.wav"}) {
        EXPECT_FALSE(readInfo(file, 1)) << file;
        EXPECT_FALSE(lastErrorText().empty()) << file;
    }
    // Only the third entry is filled, so the read may call nothing else of this table.
    static const quorvane_decoder_progress_vtbl kAbort = {nullptr, nullptr, abortingProgress};
    quorvane_decoder_progress abort{&kAbort};
    EXPECT_FALSE(readInfo(f + "/h264.mp4", 1, 0, 0, 0, &abort));
    // The same file reads well in the other tests, so the failure must come from the progress
    // callback, and the message has to say so.
    EXPECT_NE(std::string::npos, lastErrorText().find("stopped"));
}

TEST_F(MediaInfoTest, LoudnessGainAgreesWithFfmpegsMeter) {
    // The two tones lie on either side of -18 LUFS, at about -34 and -6, so one needs a gain of
    // about 16 dB and the other about -12 dB.
    for (const char* volume : {"0.02", "0.5"}) {
        const std::string file = *folder + "/level" + volume + ".wav";
        ASSERT_EQ(0, run(std::string("sox -n -r 48000 -c 2 '") + file +
                         "' synth 6 sine 1000 vol " + volume));
        std::string meter =
            lumi_test::runTool("ffmpeg -nostats -i '" + file + "' -af ebur128 -f null - 2>&1")
                .output;
        // The meter prints running values first and its summary last, so the last "I:" is the
        // loudness of the whole file.
        size_t at = meter.rfind("I:");
        ASSERT_NE(std::string::npos, at);
        double lufs = std::stod(meter.substr(at + 2));
        // The engine returns a factor for the amplitude, hence 20 times the logarithm: a factor of
        // 2 is about 6 dB.
        double gainDb = 20 * std::log10(MovieDisc_NormalizeAnalyze(file.c_str(), 0, 0));
        EXPECT_NEAR(-18.0 - lufs, gainDb, 0.1) << volume << " at " << lufs << " LUFS";
    }
}

TEST(MediaEngineTablesTest, FileTypesDisplaysAndAdapter) {
    quorvane_file_types* types = MovieDisc_enumerateFileTypes();
    ASSERT_TRUE(types);
    const uint16_t* extension = nullptr;
    int kind = 0;
    int videos = 0;
    types->vtbl->reset(types);
    while (types->vtbl->next(types, &extension, &kind)) {
        EXPECT_EQ('.', extension[0]);
        videos += kind == QUORVANE_MEDIA_VIDEO;
    }
    types->vtbl->release(types);
    EXPECT_GT(videos, 5);

    struct Case {
        int norm, aspect, width;
        double rate, ratio;
    };
    // Norm 0 means 25 frames a second and norm 1 means 30000/1001; aspect 2 is 4:3 and aspect 1 is
    // 16:9.
    for (const Case& c : {Case{0, 2, 768, 25.0, 4.0 / 3}, Case{0, 1, 1024, 25.0, 16.0 / 9},
                          Case{1, 2, 640, 30000.0 / 1001, 4.0 / 3},
                          Case{1, 1, 854, 30000.0 / 1001, 16.0 / 9}}) {
        quorvane_display_info* info = MovieDisc_queryDisplayInfo(0, c.norm, c.aspect);
        ASSERT_TRUE(info);
        EXPECT_EQ(c.width, info->vtbl->getWidth(info));
        // Equal here means within a few last bits, so a rate rounded to 29.97 would fail against
        // 30000/1001.
        EXPECT_DOUBLE_EQ(c.rate, info->vtbl->getFrameRate(info));
        EXPECT_DOUBLE_EQ(c.ratio, info->vtbl->getAspectRatio(info));
        info->vtbl->release(info);
    }
    EXPECT_EQ(1, MovieDisc_checkGraphicsAdapter());
    EXPECT_NE(nullptr, strstr(MovieDisc_getGraphicsInfo(), "software"));
}

}  // namespace
}  // namespace media_info_test
