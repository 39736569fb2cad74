// DVD encoding by the engine: status records, the pictures of a title, failures with their
// three texts, aborts and the temporary space. ffprobe and ffmpeg judge the program streams;
// a stand-in dvdauthor script on PATH plays the helper program where a test needs it slow or
// failing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/moviedisc/support/dvd_fixture.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "platform/moviedisc/support/sound_fixture.h"

using namespace quorvanetest;

namespace {

namespace fs = std::filesystem;

uintmax_t bytesUnder(const std::string& folder) {
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            total += e.file_size();
    return total;
}

/// True while process `pid` runs (a zombie counts as ended), given two seconds to end:
/// a killed process ends once it is scheduled.
bool stillRunning(const std::string& pid) {
    for (int i = 0; i < 40; ++i) {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string id, name, state;
        if (!(stat >> id >> name >> state) || state == "Z")
            return false;
        usleep(50000);
    }
    return true;
}

TEST_F(DvdEncodeTest, WritesTheTitlesAndReportsEachStream) {
    const std::string temp = scratch();
    Recorder recorder;
    ASSERT_EQ(1, encode(temp,
                        authoringOf({blankClip("first", 1.2), blankClip("../x", 0.6, "#C04020")}),
                        0, &recorder))
        << lastErrorTexts().text;
    EXPECT_EQ((std::vector<std::string>{"VIDEO_TS.BUP", "VIDEO_TS.IFO", "VTS_01_0.BUP",
                                        "VTS_01_0.IFO", "VTS_01_1.VOB"}),
              entries(temp));

    std::string streams;
    ASSERT_EQ(0, kvrtest::run("ffprobe -v error -show_entries stream=codec_name,width,height,"
                              "r_frame_rate,sample_rate -of csv=p=0 " +
                                  temp + "/VTS_01_1.VOB",
                              &streams));
    EXPECT_NE(std::string::npos, streams.find("mpeg2video,720,576,25/1")) << streams;
    EXPECT_NE(std::string::npos, streams.find("ac3,48000")) << streams;

    // Started and finished per stream and title, in order, named by clip id (files are named
    // by position, so "../x" placed nothing); time stamps grow; a preview.
    std::vector<std::string> streamRecords;
    std::map<std::string, double> lastTime;
    bool picture = false;
    for (const Record& r : recorder.records) {
        if (r.type == 2 || r.type == 3)
            streamRecords.push_back(std::to_string(r.type) + " " + r.name + " " + r.kind + " " +
                                    std::to_string(r.value1) + "/" + std::to_string(r.value2));
        if (r.type == 5) {
            if (lastTime.count(r.name)) {
                EXPECT_GT(r.time, lastTime[r.name]) << r.name;
            }
            lastTime[r.name] = r.time;
        }
        if (r.type == 4) {
            picture = true;
            EXPECT_EQ(4 * 768, r.lineDelta);  // square pixels of PAL 4:3
            EXPECT_EQ(576, r.height);
        }
    }
    EXPECT_TRUE(picture);
    EXPECT_EQ(
        (std::vector<std::string>{"2 first video 0/2", "2 first audio 0/2", "3 first video 0/2",
                                  "3 first audio 0/2", "2 ../x video 1/2", "2 ../x audio 1/2",
                                  "3 ../x video 1/2", "3 ../x audio 1/2"}),
        streamRecords);
    ASSERT_GE(recorder.records.size(), 2u);
    const Record& lastProgress = recorder.records[recorder.records.size() - 2];
    EXPECT_EQ(0, lastProgress.type);
    EXPECT_DOUBLE_EQ(1.0, lastProgress.progress1);
    EXPECT_EQ(6, recorder.records.back().type);
}

/// Mean of the R,G,B bytes of the frame at `seconds` of a program stream, as ffmpeg decodes it.
double meanBrightness(const std::string& stream, double seconds) {
    std::string bytes;
    kvrtest::run("ffmpeg -v error -ss " + std::to_string(seconds) + " -i " + stream +
                     " -frames:v 1 -s 16x16 -f rawvideo -pix_fmt rgb24 -",
                 &bytes);
    double sum = 0;
    for (unsigned char c : bytes)
        sum += c;
    return bytes.empty() ? -1 : sum / double(bytes.size());
}

TEST_F(DvdEncodeTest, AStillPictureFadesOutInsteadOfFreezing) {
    // The picture stands still, so its frames repeat until the fade starts to darken it.
    const std::string dir = scratch(), picture = dir + "/still.ppm";
    writePpm(picture, 160, 120, [](int x, int y) { return Rgb{200, 180 - y, 60 + x / 2}; });
    const std::string fade =
        filter("filter/filter_fade.filter", 1, param("string", "fadein", "false"));
    const std::string temp = scratch();
    ASSERT_EQ(
        1,
        encode(temp, authoringOf(
                         {{"still", 2,
                           track(0, 2, 0, pictureFilter(picture, 2)) + track(1, 1, 1, fade), ""}})))
        << lastErrorTexts().text;
    const std::string vob = temp + "/VTS_01_1.VOB";
    const double before = meanBrightness(vob, 0.8), half = meanBrightness(vob, 1.5),
                 late = meanBrightness(vob, 1.9);
    // A frozen frame would keep the brightness of the still picture.
    EXPECT_GT(before, 80);
    EXPECT_LT(half, before - 20);
    EXPECT_GT(half, late + 10);
    EXPECT_LT(late, 20);
}

/// The whole file's bytes.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// Peak signal to noise of two luma planes of `size` bytes, in dB (99 when equal).
double lumaPsnr(const char* a, const char* b, size_t size) {
    double sum = 0;
    for (size_t i = 0; i < size; ++i) {
        const double d = double(uint8_t(a[i])) - double(uint8_t(b[i]));
        sum += d * d;
    }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(size) / sum);
}

TEST_F(DvdEncodeTest, TitlePicturesAreTheRenderedOnesInTheirOrder) {
    // Two detailed pictures panned and zoomed, crossfaded, then one standing still: each
    // picture differs from its neighbours but in the still end, whose pictures repeat.
    const std::string dir = scratch(), a = dir + "/a.ppm", b = dir + "/b.ppm";
    writePpm(a, 320, 240, [](int x, int y) {
        return Rgb{(x / 4 + y / 4) % 2 ? 230 : 20, (x * 3) % 256, (y * 5) % 256};
    });
    writePpm(b, 320, 240, [](int x, int y) { return Rgb{(x * y) % 256, 255 - x / 2, y}; });
    const double s[3] = {0.1, -0.05, 0.2}, e[3] = {-0.1, 0.1, 0.05};
    const std::string tracks =
        track(0, 1.2, 0, pictureFilter(a, 1.2, "#000000", 0, s, e)) +
        track(0.8, 1.2, 1, pictureFilter(b, 1.2, "#000000", 0, e, s)) +
        track(0.8, 0.4, 2, filter("transitions/transition_crossfade.seq", 0.4)) +
        track(2, 0.4, 0, pictureFilter(a, 0.4));
    const std::string temp = scratch();
    ASSERT_EQ(1, encode(temp, authoringOf({{"moving", 2.4, tracks, ""}}))) << lastErrorTexts().text;

    // The reference: the engine's own frames in square pixels, narrowed as the DVD's are.
    const std::vector<Frame> frames = renderAll(videoInfile(2.4, tracks), 768, 576);
    ASSERT_EQ(60u, frames.size()) << lastErrorText();
    {
        std::ofstream raw(dir + "/rendered.bgr0", std::ios::binary);
        for (const Frame& f : frames)
            raw.write(reinterpret_cast<const char*>(f.bytes.data()),
                      std::streamsize(f.bytes.size()));
    }
    ASSERT_EQ(0,
              run("ffmpeg -v error -f rawvideo -pix_fmt bgr0 -s 768x576 -i " + dir +
                  "/rendered.bgr0 -vf scale=720:576:flags=bicubic -pix_fmt yuv420p -f rawvideo " +
                  dir + "/expected.yuv"));
    ASSERT_EQ(0, run("ffmpeg -v error -i " + temp + "/VTS_01_1.VOB -fps_mode passthrough " +
                     "-pix_fmt yuv420p -f rawvideo " + dir + "/decoded.yuv"));
    const std::string expected = bytesOf(dir + "/expected.yuv"),
                      decoded = bytesOf(dir + "/decoded.yuv");
    const size_t picture = 720 * 576 * 3 / 2, luma = 720 * 576;
    ASSERT_EQ(60 * picture, expected.size());
    ASSERT_EQ(60 * picture, decoded.size());
    auto psnr = [&](size_t got, size_t want) {
        return lumaPsnr(decoded.data() + got * picture, expected.data() + want * picture, luma);
    };
    int repeated = 0;
    for (size_t i = 0; i < 60; ++i) {
        const double own = psnr(i, i);
        EXPECT_GT(own, 27) << "picture " << i;
        // Closer to its own picture than to a neighbour that differs from it.
        for (size_t j : {i - 1, i + 1}) {
            if (j >= 60)
                continue;
            if (lumaPsnr(expected.data() + j * picture, expected.data() + i * picture, luma) ==
                99) {
                repeated += j > i;
                continue;
            }
            EXPECT_GT(own, psnr(i, j) + 6) << "picture " << i << " against " << j;
        }
    }
    EXPECT_GT(repeated, 5);
}

/// Normalised correlation of `count` left samples of two interleaved stereo sounds.
double correlation(const int16_t* a, const int16_t* b, size_t count) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < count; ++i) {
        ab += double(a[2 * i]) * b[2 * i];
        aa += double(a[2 * i]) * a[2 * i];
        bb += double(b[2 * i]) * b[2 * i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST_F(DvdEncodeTest, TitleSoundIsTheRenderedOneInItsPlace) {
    // A rising tone after a silent start: each AC-3 frame's worth differs from the others.
    const std::string dir = scratch(), tone = dir + "/sweep.wav";
    ASSERT_EQ(0,
              run("ffmpeg -v error -f lavfi -i 'aevalsrc=0.5*sin(2*PI*(300+500*t)*t):s=48000:d=2' "
                  "-ac 2 " +
                  tone));
    const std::string sound = audioTrack(0.4, 1.4, tone);
    const std::string temp = scratch();
    ASSERT_EQ(1,
              encode(temp, authoringOf({{"sung", 2, track(0, 2, 0, blank(2, "#204060")), sound}})))
        << lastErrorTexts().text;
    ASSERT_EQ(0, run("ffmpeg -v error -i " + temp +
                     "/VTS_01_1.VOB -map 0:a -f s16le -ac 2 -ar 48000 " + dir + "/decoded.raw"));
    const std::string raw = bytesOf(dir + "/decoded.raw");
    std::vector<int16_t> decoded(raw.size() / 2);
    std::memcpy(decoded.data(), raw.data(), decoded.size() * 2);
    const std::vector<int16_t> expected = nodeSamples(audioInfile(2, sound));
    ASSERT_GE(expected.size(), size_t(2 * 96000));
    ASSERT_GE(decoded.size(), size_t(2 * 96000));

    // The encoder's delay (256 samples for AC-3), found once in the middle of the tone;
    // looked for within less than a frame, so that a frame lost or added shows.
    const size_t middle = 48000, span = 8192;
    size_t delay = 0;
    double best = -1;
    for (size_t lag = 0; lag < 1024; ++lag) {
        const double c = correlation(&decoded[2 * (middle + lag)], &expected[2 * middle], span);
        if (c > best)
            best = c, delay = lag;
    }
    ASSERT_GT(best, 0.95);
    // Every AC-3 frame's worth of the tone in its place; silence before it.
    for (size_t first = 24000; first + 1536 < 84000; first += 1536) {
        EXPECT_GT(correlation(&decoded[2 * (first + delay)], &expected[2 * first], 1536), 0.9)
            << "samples from " << first;
    }
    EXPECT_LT(rms(decoded, 0, 2 * 16000), 50);
}

TEST_F(DvdEncodeTest, FailuresGiveTheirThreeTexts) {
    const std::string dir = scratch();
    const std::string garbage = dir + "/broken.mpg";
    std::ofstream(garbage) << "this is no video at all";
    const std::string brokenClip =
        "<video duration=\"1\" starttime=\"0\" src=\"" + garbage +
        "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    std::string tooDeep = "<moviedisc>";
    for (int i = 0; i < 400; ++i)
        tooDeep += "<a>";
    struct Case {
        const char* name;
        std::string authoring;
        int64_t available;
        std::function<void()> before;
        std::string text, what;
        bool xmlIsAuthoring;
    } cases[] = {
        {"broken authoring text",
         "<moviedisc><display-system",
         0,
         {},
         "does not parse",
         "moviedisc",
         true},
        {"over the reader's limits", tooDeep, 0, {}, "not safe to read", "moviedisc", true},
        {"not a DVD display system",
         authoringOf({blankClip("m", 0.4)}, "pal", "4:3", "bluray"),
         0,
         {},
         "not a DVD one",
         "moviedisc",
         true},
        {"description that does not parse",
         authoringOf({{"m", 0.4, track(0, 0.4, 0, "<nonsense/>"), ""}}),
         0,
         {},
         "nonsense",
         "m",
         true},
        {"clip source that cannot be decoded",
         authoringOf({{"m", 0.4, track(0, 1, 0, brokenClip), ""}}),
         0,
         {},
         "broken.mpg",
         "m",
         true},
        {"too little space",
         authoringOf({blankClip("m", 10)}),
         100000,
         {},
         "the movies do not fit on the disc (2884211 bytes needed, 100000 available)",
         "moviedisc",
         true},
    };
    for (const Case& c : cases) {
        const std::string temp = scratch();
        EXPECT_EQ(0, encode(temp, c.authoring, c.available)) << c.name;
        const ErrorTexts e = lastErrorTexts();
        EXPECT_NE(std::string::npos, e.text.find(c.text)) << c.name << ": " << e.text;
        EXPECT_EQ(c.what, e.what) << c.name;
        EXPECT_EQ(c.authoring, e.xml) << c.name;
        EXPECT_TRUE(entries(temp).empty()) << c.name;
    }
}

TEST_F(DvdEncodeTest, DvdauthorMissingOrFailingIsAnError) {
    const std::string authoring = authoringOf({blankClip("m", 0.4)});
    {
        const std::string oldPath = std::getenv("PATH");
        setenv("PATH", scratch().c_str(), 1);
        const std::string temp = scratch();
        const int result = encode(temp, authoring);
        setenv("PATH", oldPath.c_str(), 1);
        EXPECT_EQ(0, result);
        const ErrorTexts e = lastErrorTexts();
        EXPECT_EQ("dvdauthor is not installed (not found in PATH)", e.text);
        EXPECT_EQ("dvdauthor", e.what);
        EXPECT_TRUE(entries(temp).empty());
    }
    {
        FakeProgram failing(scratch(), "dvdauthor",
                            "echo 'ERR:  no video format specified for VMGM' >&2; exit 1");
        const std::string temp = scratch();
        EXPECT_EQ(0, encode(temp, authoring));
        const ErrorTexts e = lastErrorTexts();
        EXPECT_EQ("dvdauthor failed with exit status 1", e.text);
        EXPECT_EQ("dvdauthor", e.what);
        EXPECT_EQ("ERR:  no video format specified for VMGM\n", e.xml);
        EXPECT_TRUE(entries(temp).empty());
    }
}

TEST_F(DvdEncodeTest, AnAbortLeavesNoFileAndNoDvdauthor) {
    const std::string authoring = authoringOf({blankClip("m", 1.6)});
    {
        // Stopped after the first second of the title.
        Recorder recorder;
        recorder.stopAt = [](const Recorder&, const Record& r) {
            return r.type == 5 && r.time >= 1;
        };
        const std::string temp = scratch();
        EXPECT_EQ(0, encode(temp, authoring, 0, &recorder));
        const ErrorTexts e = lastErrorTexts();
        EXPECT_EQ("aborted", e.text);
        EXPECT_EQ("m", e.what);
        EXPECT_TRUE(entries(temp).empty());
        EXPECT_EQ(5, recorder.records.back().type);
    }
    {
        // Stopped while dvdauthor runs: it is ended and waited for.
        const std::string sleeperFile = scratch() + "/sleeper";
        FakeProgram slow(scratch(), "dvdauthor", "sleep 60 & echo $! > " + sleeperFile + "; wait");
        Recorder recorder;
        // Stopped at a poll once the fake has started its own child: on a
        // loaded machine the first poll can come before the shell got there.
        recorder.stopAt = [sleeperFile](const Recorder& rec, const Record& r) {
            bool titlesDone = false;
            for (const Record& seen : rec.records)
                titlesDone = titlesDone || (seen.type == 3 && seen.kind == "audio");
            if (!titlesDone || r.type != 1)
                return false;
            std::string started;
            std::ifstream(sleeperFile) >> started;
            return !started.empty();
        };
        const std::string temp = scratch();
        EXPECT_EQ(0, encode(temp, authoring, 0, &recorder));
        const ErrorTexts e = lastErrorTexts();
        EXPECT_EQ("aborted", e.text);
        EXPECT_EQ("dvdauthor", e.what);
        EXPECT_TRUE(entries(temp).empty());
        EXPECT_TRUE(noChildLeft());
        std::string sleeper;
        std::ifstream(sleeperFile) >> sleeper;
        ASSERT_FALSE(sleeper.empty());
        EXPECT_FALSE(stillRunning(sleeper)) << "what dvdauthor started lives on";
    }
}

TEST_F(DvdEncodeTest, TemporarySpaceCoversWhatTheEncodeWrites) {
    const std::string dir = scratch();
    // Noise leaves the encoder nothing to save, so the title fills its full rate.
    const std::string noise = dir + "/noise.mkv";
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -f lavfi -i "
                     "\"nullsrc=s=176x144:r=25:d=2,geq=random(1)*255:random(2)*255:random(3)*255\" "
                     "-c:v ffv1 " +
                     noise));
    const std::string clip = "<video duration=\"2\" starttime=\"0\" src=\"" + noise +
                             "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    const std::string temp = scratch();
    Recorder recorder;
    uintmax_t peak = 0;
    // The streams and dvdauthor's copy are all there once dvdauthor has ended.
    recorder.stopAt = [&](const Recorder&, const Record& r) {
        if (r.type == 6)
            peak = bytesUnder(temp);
        return false;
    };
    const int64_t lots = int64_t(1) << 40;
    ASSERT_EQ(1, encode(temp, authoringOf({{"m", 2, track(0, 2, 0, clip), ""}}), lots, &recorder))
        << lastErrorTexts().text;
    ASSERT_GT(peak, uintmax_t(2 * 1500000));  // near 8 Mbit/s, twice
    double two = 2, oneEighty = 180.5, long_ = 1e6;
    EXPECT_GE(MovieDisc_getTempSpaceBytesNeeded(0, &two, 1, 0, 0), int64_t(peak));
    EXPECT_GE(MovieDisc_getTempSpaceBytesNeeded(0, &oneEighty, 1, 0, 0),
              int64_t(double(peak) * 180.5 / 2));
    // A mini DVD holds less than a long movie's streams.
    EXPECT_LT(MovieDisc_getTempSpaceBytesNeeded(1, &long_, 1, 0, 0),
              MovieDisc_getTempSpaceBytesNeeded(0, &long_, 1, 0, 0));
}

}  // namespace
