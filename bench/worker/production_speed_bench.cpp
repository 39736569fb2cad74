// worker/production_speed_bench.cpp: a production against its own encoder, in one run. A 35-s
// show as people make them (ten photos with Ken Burns: four 24 MP JPEGs, two of 12 MP, an
// 8 MP portrait turned by EXIF, a 6 MP and a 0.5 MP one, a 3000x2000 PNG with alpha; a 5-s
// 1280x720 H.264 clip; 1-s transitions of every kind among them, the 3-D ones too; music with
// normalisation) is made through the graph builder in process and through the render
// worker, on two roads: 1920x1080 H.264 at 8 Mb/s (GOP 12, no B-frames, x264's medium
// preset) as M2TS, and the DVD's 720x576 MPEG-2 at 6 Mb/s with AC-3. Beside each: (a)
// ffmpeg's encoder alone with the same settings, at its own thread choice, on the very
// frames the production fed its encoder, as raw YUV in memory (tmpfs): the floor;
// (b) an ffmpeg-only pipeline of the same show (scale and pad, zoompan, xfade, loudnorm). The
// in-process production, the ready worker's (below), (a) and (b) run in turns, three times,
// and their times and ratios are the medians of the turns ("ours_over_encoder", with the
// turns' lowest and highest; "ready_worker_over_ours", "ffmpeg_over_ours"): the machine's
// speed drifts between minutes, not within a turn. Counters: each time, each over (a), peak
// memory (the first in-process production's, "peak_mb", and the later ones', which start
// with what the first left kept for reuse, "peak_again_mb"; ffmpeg's), where the first
// production's time went by the engine's counters (seconds summed over threads; "waiting_s"
// is the encoder's thread waiting for drawn frames, "longest_waiting_s" its longest single
// wait, "waiting_share" the waiting over the production's time; "outside_frames_s" is the
// graph's time outside waiting for frames: encoding, sound, muxing), and the processor time
// of the in-process production and of the encoder alone ("ours_processor_s",
// "encoder_processor_s": what the show's drawing adds to the encoder's work), and the
// in-process production's in three shares: "feeding_processor_s" the thread that calls the
// encoder (muxing, sound, the graph's steps and x264's work on that thread),
// "drawing_processor_s" the drawing's threads (those at a lowered priority) and
// "encoder_threads_processor_s" the rest, x264's own threads; "encoder_cores_alone_over_ours"
// is the processors the encoder kept busy alone over those its threads and the feeding one
// kept busy in the production: the wall ratio if the encoder's work ran as fast in both, which
// leaves out the machine's speed (on a shared host the same frames took the encoder alone
// 47 to 74 processor-seconds from one minute to the next) and what the drawing's memory
// traffic costs the encoder. With
// LUMI_BENCH_TIMELINE=1 the first production also prints, per second, the frames it sent
// and the cores it kept busy. With LUMI_BENCH_QUICK=1 only the in-process production and (a)
// run (for before-and-after turns). Run as
// `taskset -c 5-10 build/bin/production_speed_bench` and `taskset -c 9,10 ...`.
//
// The worker is measured twice: started cold by the production ("worker_s", its start on the
// clock), and started ahead and connected before the clock starts, as the editor starts it
// while the person is in the production wizard ("ready_worker_s", "ready_worker_over_ours");
// "worker_builder_s" and "ready_worker_builder_s" are the parts spent waiting for the builder
// (the worker's start and connection, then the creating request).
//
// With LUMI_BENCH_OTHER_BIN naming another build's bin folder (an older main's, say), each
// road is also made through that build's render worker in the same run ("other_worker_s",
// "worker_over_other"), and the workers' own peak memory is reported for both. The case
// "peak_memory_flat" makes the DVD road's show with 10 and with 100 photos of 1 s (half a
// second of crossfade) in process and reports the peaks and their ratio.
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "mge/moviedisc/graph_builder_factory.h"
#include "mge/slv/ready_worker.h"
#include "mge/slv/worker_graph_builders.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/ken_burns_filter.h"
#include "support/run_program.h"
#include "support/thread_shares.h"
#include "tlm_kvr.h"

namespace {

/// A show: photos and a clip, each going over into the next for `fade` seconds, photos of
/// `slide` seconds (the clip of its own length).
struct SShow {
    int photos;
    double slide, fade;
    bool withClip;
    /// Where the clip stands among the items, and how long it lasts.
    static constexpr int kClipAt = 6;
    static constexpr double kClipLength = 5;
    int items() const { return photos + (withClip && photos >= kClipAt ? 1 : 0); }
    bool isClip(int item) const { return withClip && photos >= kClipAt && item == kClipAt; }
    double duration(int item) const { return isClip(item) ? kClipLength : slide; }
    double start(int item) const {
        double t = 0;
        for (int i = 0; i < item; ++i)
            t += duration(i) - fade;
        return t;
    }
    double length() const { return start(items() - 1) + duration(items() - 1); }
};
/// 35 s: ten photos of 4 s and a 5-s clip, 1-s transitions.
const SShow kShow{10, 4.0, 1.0, true};

/// The photos, as a person's camera and phone leave them: four 24 MP JPEGs, two of 12 MP,
/// a 3000x2000 PNG with alpha, an 8 MP portrait turned by its EXIF orientation, 6 MP and
/// 0.5 MP ones.
struct SPhoto {
    int width, height;
    const char* kind;  // "jpg", "png" (with alpha), "exif" (a JPEG stored on its side)
};
const SPhoto kPhotos[] = {{6000, 4000, "jpg"}, {6000, 4000, "jpg"}, {4000, 3000, "jpg"},
                          {3000, 2000, "png"}, {6000, 4000, "jpg"}, {3264, 2448, "exif"},
                          {4000, 3000, "jpg"}, {866, 577, "jpg"},   {6000, 4000, "jpg"},
                          {3000, 2000, "jpg"}};
constexpr int kPhotoFiles = int(std::size(kPhotos));  // a longer show names them again

/// Every kind of transition, the 3-D ones among them: the push into the PNG, the iris after
/// it, the crossfade into the clip and the cube out of it are the dearest to draw.
struct STransition {
    const char* file;
    const char* parameters;
    const char* ffmpegKind;  // the nearest of ffmpeg's xfade kinds
};
const STransition kTransitions[] = {
    {"transition_push.seq",
     "<float name=\"factorX\" value=\"1\"/><float name=\"factorY\" value=\"0\"/>", "slideleft"},
    {"transition_wipe.seq",
     "<float name=\"OffsetX\" value=\"0\"/><float name=\"OffsetY\" value=\"1\"/>", "wipeup"},
    {"transition_push.seq",
     "<float name=\"factorX\" value=\"0\"/><float name=\"factorY\" value=\"1\"/>", "slideup"},
    {"transition_iris.seq",
     "<float name=\"OffsetX\" value=\"0.5\"/><float name=\"OffsetY\" value=\"0.5\"/>",
     "circleopen"},
    {"transition_clock.seq", "<float name=\"factor_clockwise\" value=\"-1\"/>", "radial"},
    {"transition_crossfade.seq", "", "fade"},
    {"transition_cube3d.seq",
     "<float name=\"factor_clockwise\" value=\"1\"/><float name=\"factor_horizontal\" "
     "value=\"1\"/>",
     "slideright"},
    {"transition_bars.seq",
     "<integer name=\"countofitems\" value=\"8\"/><integer name=\"forward\" value=\"0\"/>",
     "hlslice"},
    {"transition_flip3d.seq",
     "<float name=\"factor_clockwise\" value=\"-1\"/><float name=\"factor_horizontal\" "
     "value=\"0\"/>",
     "squeezeh"},
    {"transition_page3d.seq", "<integer name=\"forward\" value=\"1\"/>", "diagtl"},
};
/// The show of 10 and of 100 short photos for the memory case: crossfades only.
const STransition kCrossfade{"transition_crossfade.seq", "", "fade"};

/// One road: what the production makes and how ffmpeg makes the same.
struct SRoad {
    bool h264;
    int width, height, bitrate, maxBitrate;
    const char* file;
};
const SRoad kH264{true, 1920, 1080, 8000000, 0, "movie.m2ts"};
const SRoad kDvd{false, 720, 576, 6000000, 9800000, "movie.vob"};

int usableCores() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    return sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

/// The encoder's settings as ffmpeg options, the same as the production's encoder node's but
/// the threads, which are the encoder's own choice for the cores it may use (x264's: one and
/// a half frame threads a core): the floor a production is measured against.
std::vector<std::string> encoderOptions(const SRoad& road) {
    std::vector<std::string> o{"-b:v", std::to_string(road.bitrate), "-g", "12"};
    if (road.h264) {
        for (const char* a : {"-c:v", "libx264", "-preset", "medium", "-bf", "0"})
            o.emplace_back(a);
    } else {
        for (const char* a : {"-c:v", "mpeg2video", "-bf", "1", "-bufsize", "1835008"})
            o.emplace_back(a);
        o.insert(o.end(), {"-maxrate", std::to_string(road.maxBitrate)});
    }
    return o;
}

/// Resident memory: the peak is reset before a production and read after it.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The largest resident memory a render worker (a child "vornexa") reached while it was
/// watched, read ten times a second.
class CWorkerPeak {
public:
    CWorkerPeak() : m_thread([this] { watch(); }) {}
    ~CWorkerPeak() {
        m_done = true;
        m_thread.join();
    }
    double megabytes() const { return m_peak; }

private:
    void watch() {
        while (!m_done) {
            for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
                std::ifstream children(task.path() / "children");
                for (std::string pid; children >> pid;)
                    readPeak("/proc/" + pid);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    void readPeak(const std::string& process) {
        std::string name;
        std::getline(std::ifstream(process + "/comm"), name);
        if (name != "vornexa")
            return;
        std::ifstream status(process + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                m_peak = std::max(m_peak.load(), std::stod(line.substr(6)) / 1024);
    }

    std::atomic<bool> m_done{false};
    std::atomic<double> m_peak{0};
    std::thread m_thread;
};

/// The bin folder of another build whose worker makes the same productions, or empty.
std::string otherBin() {
    const char* folder = std::getenv("LUMI_BENCH_OTHER_BIN");
    return folder ? folder : "";
}

/// A production's description texts.
struct SDescription {
    std::string video, audio;
};

struct SSetting {
    SSetting() {
        char pattern[] = "/dev/shm/lumi-production-speed-XXXXXX";
        folder = mkdtemp(pattern);
        report = folder + "/times.txt";
        setenv("QUORVANE_TIME_REPORT", report.c_str(), 1);  // the worker inherits it
        makeShow();
        kvr_create(&context);
        for (const char* module : {"tlm_ffmpeg05.dll", "tlm_m2tsmux.dll", "tlm_wmf.dll"})
            kvr_loadPluginModule(context, module);
        factory = mge::moviedisc::createGraphBuilderFactory(context, nullptr);
    }
    ~SSetting() {
        factory = nullptr;
        kvr_destroy(context);
        std::filesystem::remove_all(folder);
    }

    void makeShow() {
        for (int i = 0; i < kPhotoFiles; ++i) {
            const SPhoto& p = kPhotos[i];
            const bool png = std::string(p.kind) == "png";
            photos.push_back(folder + "/photo" + std::to_string(i) + (png ? ".png" : ".jpg"));
            const std::string size = std::to_string(p.width) + "x" + std::to_string(p.height);
            // A PNG: a round picture on a see-through ground.
            const std::string look =
                png ? "hue=h=" + std::to_string(i * 36) +
                          ",format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='255*lt(hypot(X-W/"
                          "2\\,Y-H/2)\\,H/2)'"
                    : "hue=h=" + std::to_string(i * 36);
            lumi_bench::runProgram({"ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                    "testsrc2=s=" + size, "-vf", look, "-frames:v", "1", "-q:v",
                                    "3", photos.back()});
            if (std::string(p.kind) == "exif")
                lumi_bench::runProgram({"exiftool", "-q", "-overwrite_original", "-n",
                                        "-Orientation=6", photos.back()});
        }
        clip = folder + "/clip.mp4";
        lumi_bench::runProgram({"ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                "testsrc2=s=1280x720:r=25:d=" + number(SShow::kClipLength), "-c:v",
                                "libx264", "-pix_fmt", "yuv420p", "-b:v", "4M", clip});
        show = describe(kShow);
        music = musicOf(kShow.length());
    }

    /// Photo i of a show: past the distinct files, another name for one of them (the engine
    /// knows pictures by name).
    std::string photo(int i) {
        if (i < kPhotoFiles)
            return photos[size_t(i)];
        const std::string& same = photos[size_t(i % kPhotoFiles)];
        const std::string name = folder + "/photo" + std::to_string(i) +
                                 std::filesystem::path(same).extension().string();
        if (!std::filesystem::exists(name))
            std::filesystem::create_symlink(same, name);
        return name;
    }

    /// Music of the show's length, made once.
    std::string musicOf(double length) {
        const std::string name = folder + "/music" + number(length) + ".wav";
        if (!std::filesystem::exists(name))
            lumi_bench::runProgram({"ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                    "sine=f=330:r=48000:d=" + number(length), "-af", "volume=-20dB",
                                    "-ac", "2", name});
        return name;
    }

    /// The show's photos with Ken Burns and its clip going over into each other through
    /// every kind of transition (only crossfades where `crossfades`), and music.
    SDescription describe(const SShow& s, bool crossfades = false) {
        std::string tracks;
        for (int item = 0, photoIndex = 0; item < s.items(); ++item) {
            const double start = s.start(item), duration = s.duration(item);
            const bool odd = item % 2;
            if (s.isClip(item)) {
                tracks += "<track duration=\"" + number(duration) + "\" start=\"" + number(start) +
                          "\" index=\"0\" enabled=\"1\"><video duration=\"" + number(duration) +
                          "\" starttime=\"0\" src=\"" + clip +
                          "\" rotation=\"0\" mirrorvertical=\"0\" "
                          "mirrorhorizontal=\"0\"/></track>";
            } else {
                tracks += "<track duration=\"" + number(duration) + "\" start=\"" + number(start) +
                          "\" index=\"0\" enabled=\"1\">" +
                          lumi_bench::kenBurnsFilter("kenburns/anim_kenburns.seq", number(duration),
                                                     photo(photoIndex++), odd) +
                          "</track>";
            }
            if (item > 0) {
                const STransition& t = crossfades ? kCrossfade : transitionInto(item);
                tracks += "<track duration=\"" + number(s.fade) + "\" start=\"" + number(start) +
                          "\" index=\"5\" enabled=\"1\"><filter duration=\"" + number(s.fade) +
                          "\" src=\"transitions/" + t.file + "\">" + t.parameters +
                          "</filter></track>";
            }
        }
        const std::string length = number(s.length());
        SDescription d;
        d.video = "<infile><videotracklist duration=\"" + length + "\" id=\"v\">" + tracks +
                  "</videotracklist></infile>";
        d.audio = "<infile><audiotracklist duration=\"" + length +
                  "\" id=\"a\"><track duration=\"" + length +
                  "\" start=\"0\" index=\"0\" enabled=\"1\"><audio duration=\"" + length +
                  "\" starttime=\"0\" src=\"file://" + musicOf(s.length()) +
                  "\"/></track></audiotracklist></infile>";
        return d;
    }
    /// The transition into item `item` (from 1) of a show.
    static const STransition& transitionInto(int item) {
        return kTransitions[size_t(item - 1) % std::size(kTransitions)];
    }

    peru::P<peru::IURI> uri(const std::string& name) const {
        return peru::pathToURIViaSystem(peru::win32::fromUTF8Bytes(folder + "/" + name));
    }

    /// One production through the graph builder (in process, or through the worker of this
    /// build or of the bin folder `otherBin`); false when it did not finish.
    bool produce(bool outOfProcess, const SRoad& road, const SDescription& d,
                 const std::string& otherBin = "") {
        peru::P<mge::IGraphBuilder> builder;
        const auto asked = std::chrono::steady_clock::now();
        if (!otherBin.empty()) {
            peru::P<peru::IURI> program =
                peru::pathToURIViaSystem(peru::win32::fromUTF8Bytes(otherBin + "/vornexa"));
            builder = road.h264 ? mge::slv::createWorkerBlurayM2TSH264GraphBuilder(
                                      program.get(), uri(road.file).get(), uri("").get(), false)
                                : mge::slv::createWorkerFfmpegGraphBuilder(
                                      program.get(), uri(road.file).get(), "mux.mpeg2.ac3",
                                      uri("").get(), false);
        } else if (road.h264) {
            builder = factory->createBlurayM2TSH264GraphBuilder(outOfProcess, uri(road.file).get(),
                                                                uri("").get(), false);
        } else {
            builder = factory->createFfmpegGraphBuilder(outOfProcess, uri(road.file).get(),
                                                        "mux.mpeg2.ac3", uri("").get(), false);
        }
        builderSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        mge::SVideoEncoderInfo v;
        v.width = road.width, v.height = road.height, v.bitrate = road.bitrate;
        v.maxBitrate = road.maxBitrate, v.gopSize = 12, v.bFrameCount = 0;
        v.frameRateNum = 25, v.frameRateDen = 1;
        v.infile = d.video.c_str(), v.baseUri = "file:///C:/";
        mge::SAudioEncoderInfo a;
        a.bitrate = 192000, a.sampleRate = 48000, a.channelCount = 2, a.infile = d.audio.c_str();
        a.baseUri = "file:///C:/", a.normalizeAudio = true;
        return builder->buildEncoder({v}, {a}, nullptr)->run(nullptr);
    }

    /// The engine's counters of the last production that reported, by name.
    std::map<std::string, double> lastReport() const {
        std::ifstream in(report);
        std::string line, last;
        while (std::getline(in, line))
            last = line;
        std::map<std::string, double> counted;
        std::istringstream words(last);
        for (std::string word; words >> word;)
            if (auto eq = word.find('=');
                eq != std::string::npos && word.rfind("size", 0) != 0 && word.rfind("sent", 0) != 0)
                counted[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
        return counted;
    }

    /// The frames the last reporting production sent in each second of its picture node.
    std::vector<int> lastSentPerSecond() const {
        std::ifstream in(report);
        std::string line, last;
        while (std::getline(in, line))
            last = line;
        std::vector<int> sent;
        const size_t at = last.find(" sent=");
        if (at == std::string::npos)
            return sent;
        std::istringstream counts(last.substr(at + 6, last.find(' ', at + 6) - at - 6));
        for (std::string count; std::getline(counts, count, ',');)
            sent.push_back(std::atoi(count.c_str()));
        return sent;
    }

    /// The ffmpeg-only pipeline of the show for a road: photos scaled, padded and zoomed,
    /// the clip scaled, the nearest of xfade's kinds for each transition.
    std::vector<std::string> pipeline(const SRoad& road, const std::string& out) const {
        std::vector<std::string> a{"ffmpeg", "-y", "-loglevel", "error"};
        const int items = kShow.items();
        for (int item = 0, photoIndex = 0; item < items; ++item) {
            if (kShow.isClip(item))
                a.insert(a.end(), {"-i", clip});
            else
                a.insert(a.end(),
                         {"-loop", "1", "-framerate", "25", "-t", number(kShow.duration(item)),
                          "-i", photos[size_t(photoIndex++ % kPhotoFiles)]});
        }
        a.insert(a.end(), {"-i", music});
        const std::string size = std::to_string(road.width) + "x" + std::to_string(road.height);
        const std::string fit = std::to_string(road.width) + ":" + std::to_string(road.height);
        const std::string big =
            std::to_string(road.width * 3 / 2) + ":" + std::to_string(road.height * 3 / 2);
        std::string graph;
        for (int item = 0; item < items; ++item) {
            const std::string in = "[" + std::to_string(item) + ":v]";
            const std::string name = "[v" + std::to_string(item) + "];";
            const int frames = int(kShow.duration(item) * 25);
            if (kShow.isClip(item))
                graph += in + "scale=" + fit + ":force_original_aspect_ratio=decrease,pad=" + fit +
                         ":(ow-iw)/2:(oh-ih)/2,fps=25,format=yuv420p,setsar=1" + name;
            else
                graph += in + "scale=" + big + ":force_original_aspect_ratio=decrease,pad=" + big +
                         ":(ow-iw)/2:(oh-ih)/2,format=yuv420p,zoompan=z='1.02+0.18*on/" +
                         std::to_string(frames) +
                         "':x='iw/2-iw/zoom/2':y='ih/2-ih/zoom/2':d=1:s=" + size +
                         ":fps=25,setsar=1" + name;
        }
        std::string last = "v0";
        for (int item = 1; item < items; ++item) {
            const std::string next = "x" + std::to_string(item);
            graph += "[" + last + "][v" + std::to_string(item) +
                     "]xfade=transition=" + transitionInto(item).ffmpegKind +
                     ":duration=" + number(kShow.fade) + ":offset=" + number(kShow.start(item)) +
                     "[" + next + "];";
            last = next;
        }
        graph += "[" + std::to_string(items) + ":a]loudnorm[a]";
        a.insert(a.end(), {"-filter_complex", graph, "-map", "[" + last + "]", "-map", "[a]",
                           "-pix_fmt", "yuv420p", "-t", number(kShow.length())});
        for (const std::string& o : encoderOptions(road))
            a.push_back(o);
        a.insert(a.end(), {"-c:a", "ac3", "-b:a", "192k", "-f", road.h264 ? "mpegts" : "dvd", out});
        return a;
    }

    std::string folder, report, music, clip;
    double builderSeconds = 0;  // how long the last production waited for its builder
    SDescription show;          // the show of ten photos
    std::vector<std::string> photos;
    kvr_context context = nullptr;
    peru::P<mge::IGraphBuilderFactory> factory;
};

SSetting& setting() {
    static SSetting shared;  // made on first use; the benchmarks run on one thread
    return shared;
}

double timedProduction(bool outOfProcess, const SRoad& road, benchmark::State& state,
                       const SDescription& d, const std::string& other = "") {
    const auto start = std::chrono::steady_clock::now();
    if (!setting().produce(outOfProcess, road, d, other))
        state.SkipWithError("the production did not finish");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Our production, the ready worker's, the encoder alone and the ffmpeg-only pipeline are
/// measured in turns, three unless LUMI_BENCH_TURNS asks for another number: the machine's
/// speed drifts from minute to minute by more than the distance to the goal, and runs
/// measured back to back share the drift.
int turnCount() {
    const char* asked = std::getenv("LUMI_BENCH_TURNS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 3;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Whether an environment switch is on ("1", not "0" or unset).
bool switchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

/// The processor time this process used in each second while it was watched (cores busy),
/// read ten times a second, with the steady clock's seconds when the watch began.
class CCoresWatch {
public:
    CCoresWatch() : m_started(std::chrono::steady_clock::now()), m_thread([this] { watch(); }) {}
    ~CCoresWatch() { stop(); }
    void stop() {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    double started() const {
        return std::chrono::duration<double>(m_started.time_since_epoch()).count();
    }
    /// Busy cores in each second; after stop().
    const std::vector<double>& perSecond() const { return m_perSecond; }

private:
    void watch() {
        double second = 0, before = lumi_bench::processSeconds();
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
            if (now >= second + 1 || m_done) {
                const double used = lumi_bench::processSeconds();
                m_perSecond.push_back((used - before) / (now - second));
                before = used, second = now;
            }
        }
    }

    const std::chrono::steady_clock::time_point m_started;
    std::atomic<bool> m_done{false};
    std::vector<double> m_perSecond;
    std::thread m_thread;  // last: it starts when the rest is set
};

/// Whether the first production prints its per-second timeline (LUMI_BENCH_TIMELINE=1).
bool timelineWanted() { return switchedOn("LUMI_BENCH_TIMELINE"); }
/// Whether only our production and the encoder alone run (LUMI_BENCH_QUICK=1).
bool quick() { return switchedOn("LUMI_BENCH_QUICK"); }

/// Prints frames sent and cores busy in each second of a production.
void printTimeline(const char* road, const std::vector<int>& sent, double sentStarted,
                   const CCoresWatch& cores) {
    std::printf("timeline of %s (second: frames sent, cores busy)\n", road);
    const int offset = int(std::lround(sentStarted - cores.started()));
    const std::vector<double>& busy = cores.perSecond();
    for (size_t second = 0; second < std::max(busy.size(), sent.size() + size_t(offset));
         ++second) {
        const long frame = long(second) - offset;
        const int frames = frame >= 0 && size_t(frame) < sent.size() ? sent[size_t(frame)] : 0;
        std::printf("  %3zu: %3d %5.2f\n", second, frames,
                    second < busy.size() ? busy[second] : 0.0);
    }
    std::fflush(stdout);
}

/// One in-process production: its time, its processor time and its peak memory.
struct SOurRun {
    double seconds = 0, processorSeconds = 0, peakMegabytes = 0;
    /// Its processor time in shares: the thread that feeds the encoder (x264's work on it
    /// included), the drawing's threads (those at a lowered priority), the rest (x264's).
    double feedingSeconds = 0, drawingSeconds = 0, encoderThreadsSeconds = 0;
};
SOurRun ourRun(const SRoad& road, benchmark::State& state, bool timeline = false) {
    resetPeakMemory();
    SOurRun run;
    const double processorBefore = lumi_bench::processSeconds();
    std::unique_ptr<CCoresWatch> cores;
    if (timeline)
        cores = std::make_unique<CCoresWatch>();
    lumi_bench::CThreadShares shares;
    run.seconds = timedProduction(false, road, state, setting().show);
    shares.stop();
    run.processorSeconds = lumi_bench::processSeconds() - processorBefore;
    run.feedingSeconds = shares.callingSeconds();
    run.drawingSeconds = shares.loweredSeconds();
    run.encoderThreadsSeconds = shares.otherSeconds();
    run.peakMegabytes = peakMegabytes();
    if (cores) {
        cores->stop();
        printTimeline(road.h264 ? "H.264" : "DVD", setting().lastSentPerSecond(),
                      setting().lastReport()["started"], *cores);
    }
    return run;
}

/// The frames the production's encoder takes, into the file "raw" as raw YUV: one more
/// production, untimed, with the encoder writing a copy of its input. (Its output decoded
/// again is not the same: the encoder has smoothed it, and x264 encodes that 5 % faster.)
void encoderInput(const SRoad& road, benchmark::State& state, const std::string& raw) {
    setenv("KVR_ENCODER_INPUT_COPY", raw.c_str(), 1);
    if (!setting().produce(false, road, setting().show))
        state.SkipWithError("the production writing the encoder's input did not finish");
    unsetenv("KVR_ENCODER_INPUT_COPY");
}

/// The encoder alone on the frames the production fed it, in memory, with the same settings
/// ("raw" names them).
lumi_bench::SRunCost encoderAlone(const SRoad& road, const std::string& raw) {
    SSetting& s = setting();
    const std::string size = std::to_string(road.width) + "x" + std::to_string(road.height);
    std::vector<std::string> alone{"ffmpeg",   "-y",       "-loglevel", "error", "-f",
                                   "rawvideo", "-pix_fmt", "yuv420p",   "-s",    size,
                                   "-r",       "25",       "-i",        raw};
    for (const std::string& o : encoderOptions(road))
        alone.push_back(o);
    alone.insert(alone.end(), {"-f", road.h264 ? "mpegts" : "mpeg2video", s.folder + "/alone.out"});
    return lumi_bench::runProgramCounted(alone, s.folder + "/peak.txt");
}

/// One production through a worker started ahead and connected before the clock starts, as
/// the editor starts it while the person is in the production wizard.
double readyWorkerRun(const SRoad& road, benchmark::State& state) {
    const peru::P<mge::slv::CReadyWorker>& ahead = mge::slv::getReadyWorker();
    ahead->start(mge::slv::getWorkerProgramUri().get());
    if (!ahead->awaitStart())
        state.SkipWithError("the worker started ahead did not connect");
    const double seconds = timedProduction(true, road, state, setting().show);
    ahead->release();
    return seconds;
}

/// One turn: our production, the ready worker's, (a) the encoder alone and (b) the
/// ffmpeg-only pipeline, back to back.
struct STurn {
    SOurRun ours;
    double ready = 0;
    lumi_bench::SRunCost alone, ffmpeg;
};

/// A figure of every turn, in turn order.
template <class TFigure>
std::vector<double> figures(const std::vector<STurn>& turns, TFigure figure) {
    std::vector<double> values;
    for (const STurn& t : turns)
        values.push_back(figure(t));
    return values;
}

void BM_Production(benchmark::State& state, const SRoad& road) {
    SSetting& s = setting();
    for (auto _ : state) {
        std::vector<STurn> turns;
        std::map<std::string, double> counted;  // the first production's engine counters
        double readyBuilder = 0;
        const std::string raw = s.folder + "/frames.yuv";
        for (int turn = 0, count = turnCount(); turn < count; ++turn) {
            STurn t;
            t.ours = ourRun(road, state, turn == 0 && timelineWanted());
            if (turn == 0) {
                counted = s.lastReport();
                encoderInput(road, state, raw);
            }
            t.alone = encoderAlone(road, raw);
            if (!quick()) {
                t.ready = readyWorkerRun(road, state);
                readyBuilder = std::max(readyBuilder, s.builderSeconds);
                t.ffmpeg = lumi_bench::runProgramCounted(
                    s.pipeline(road, s.folder + "/pipeline.out"), s.folder + "/peak.txt");
                t.ffmpeg.ok = t.ffmpeg.ok && t.ffmpeg.seconds > 0;
            } else {
                t.ffmpeg.ok = true;
            }
            if (!t.alone.ok || !t.ffmpeg.ok)
                state.SkipWithError("ffmpeg failed");
            turns.push_back(t);
        }
        std::filesystem::remove(raw);
        const double oursMedian =
            median(figures(turns, [](const STurn& t) { return t.ours.seconds; }));
        const double aloneMedian =
            median(figures(turns, [](const STurn& t) { return t.alone.seconds; }));
        const std::vector<double> ratios =
            figures(turns, [](const STurn& t) { return t.ours.seconds / t.alone.seconds; });
        // The first production's peak is a fresh process's; the later ones start with what
        // the first left kept for reuse (the framework's picture blocks, the C library's freed
        // memory).
        const std::vector<double> peaks =
            figures(turns, [](const STurn& t) { return t.ours.peakMegabytes; });
        auto highest = [](const std::vector<double>& values) {
            return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
        };

        double worker = 0;
        if (!quick()) {
            CWorkerPeak workerPeak;
            worker = timedProduction(true, road, state, s.show);
            state.counters["worker_peak_mb"] = workerPeak.megabytes();
        }
        state.counters["worker_builder_s"] = s.builderSeconds;
        if (const std::string other = otherBin(); !other.empty() && !quick()) {
            CWorkerPeak otherPeak;
            const double seconds = timedProduction(true, road, state, s.show, other);
            state.counters["other_worker_s"] = seconds;
            state.counters["worker_over_other"] = worker / seconds;
            state.counters["other_worker_peak_mb"] = otherPeak.megabytes();
        }

        state.SetIterationTime(oursMedian);
        state.counters["ours_s"] = oursMedian;
        state.counters["encoder_alone_s"] = aloneMedian;
        state.counters["ours_over_encoder"] = median(ratios);
        state.counters["ours_over_encoder_lowest"] =
            *std::min_element(ratios.begin(), ratios.end());
        state.counters["ours_over_encoder_highest"] = highest(ratios);
        state.counters["ours_processor_s"] =
            median(figures(turns, [](const STurn& t) { return t.ours.processorSeconds; }));
        state.counters["encoder_processor_s"] =
            median(figures(turns, [](const STurn& t) { return t.alone.processorSeconds; }));
        state.counters["feeding_processor_s"] =
            median(figures(turns, [](const STurn& t) { return t.ours.feedingSeconds; }));
        state.counters["drawing_processor_s"] =
            median(figures(turns, [](const STurn& t) { return t.ours.drawingSeconds; }));
        state.counters["encoder_threads_processor_s"] =
            median(figures(turns, [](const STurn& t) { return t.ours.encoderThreadsSeconds; }));
        state.counters["ours_processor_over_encoder"] = median(figures(turns, [](const STurn& t) {
            return t.ours.processorSeconds / t.alone.processorSeconds;
        }));
        state.counters["encoder_cores_alone_over_ours"] = median(figures(turns, [](const STurn& t) {
            const double ours = t.ours.encoderThreadsSeconds + t.ours.feedingSeconds;
            return (t.alone.processorSeconds / t.alone.seconds) / (ours / t.ours.seconds);
        }));
        state.counters["peak_mb"] = peaks.front();
        state.counters["peak_again_mb"] = highest({peaks.begin() + 1, peaks.end()});
        state.counters["encoder_peak_mb"] =
            highest(figures(turns, [](const STurn& t) { return t.alone.peakMegabytes; }));
        state.counters["worker_s"] = worker;
        state.counters["worker_over_encoder"] = worker / aloneMedian;
        state.counters["worker_over_ours"] = worker / oursMedian;
        state.counters["ready_worker_s"] =
            median(figures(turns, [](const STurn& t) { return t.ready; }));
        state.counters["ready_worker_builder_s"] = readyBuilder;
        state.counters["ready_worker_over_ours"] =
            median(figures(turns, [](const STurn& t) { return t.ready / t.ours.seconds; }));
        state.counters["ffmpeg_only_s"] =
            median(figures(turns, [](const STurn& t) { return t.ffmpeg.seconds; }));
        state.counters["ffmpeg_over_encoder"] = median(
            figures(turns, [](const STurn& t) { return t.ffmpeg.seconds / t.alone.seconds; }));
        state.counters["ffmpeg_over_ours"] = median(
            figures(turns, [](const STurn& t) { return t.ffmpeg.seconds / t.ours.seconds; }));
        state.counters["ffmpeg_peak_mb"] =
            highest(figures(turns, [](const STurn& t) { return t.ffmpeg.peakMegabytes; }));
        for (const auto& [name, seconds] : counted)
            if (name != "frames" && name != "started")
                state.counters[name + "_s"] = seconds;
        // The encoder's thread waiting for drawn frames, against the production's time.
        const double waiting = counted.count("waiting") ? counted.at("waiting") : 0;
        state.counters["waiting_share"] = waiting / turns.front().ours.seconds;
        state.counters["cores"] = usableCores();
        state.counters["frames"] = counted.count("frames") ? counted.at("frames") : 0;
        state.counters["outside_frames_s"] =
            turns.front().ours.seconds - (counted.count("waiting") ? counted.at("waiting") : 0);
    }
}

/// The same road's show with 10 and with 100 photos: the peak memory of a production does not
/// grow with the number of photos.
void BM_PeakMemoryFlat(benchmark::State& state) {
    SSetting& s = setting();
    for (auto _ : state) {
        double peak[2] = {0, 0}, seconds = 0;
        const int counts[2] = {10, 100};
        for (int i = 0; i < 2; ++i) {
            const SShow show{counts[i], 1.0, 0.5, false};
            const SDescription d = s.describe(show, true);
            resetPeakMemory();
            const double spent = timedProduction(false, kDvd, state, d);
            peak[i] = peakMegabytes();
            seconds += spent;
            const std::string n = std::to_string(counts[i]);
            state.counters["s_" + n] = spent;
            for (const auto& [name, counted] : s.lastReport())
                if (name == "decoding" || name == "waiting")
                    state.counters[name + "_s_" + n] = counted;
        }
        state.SetIterationTime(seconds);
        state.counters["peak_10_mb"] = peak[0];
        state.counters["peak_100_mb"] = peak[1];
        state.counters["peak_100_over_10"] = peak[1] / peak[0];
    }
}

BENCHMARK_CAPTURE(BM_Production, h264_1080p, kH264)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Production, dvd_mpeg2, kDvd)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemoryFlat)
    ->Name("peak_memory_flat")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
