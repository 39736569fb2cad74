// The preview player in real time with the real engine, a 640x360 preview of a 1080p 16:9
// project, each row run once (run as `taskset -c 2,3 build/bin/moviedisc_preview_player_bench`):
//  (a) seek to the first presented picture of the target, 20 random seeks (goal p95 <= 150 ms),
//      beside `ffmpeg -ss T -i produced.mp4 -vf scale=640:360 -frames:v 1 -f null -`;
//  (b) 60 s of twelve 24-megapixel JPEGs with Ken Burns and crossfades paced by the file sink
//      (goal: pictures 0-1499 presented once and in order, no quality step, no buffering after
//      the start; p99 picture interval against the 40 ms budget), beside
//      `ffmpeg -re -i produced.mp4 -vf scale=640:360 -f null -` and its drop count;
//  (c) drift: a clip with a one-picture white flash and a 40-ms beep at each second; beep onsets
//      from `ffmpeg -af silencedetect` on the sink's WAV, mapped to time by its log, flashes from
//      the presenter's luma record (goal |flash - beep| <= 40 ms each second, no trend);
//  (d) (b) through PortAudio on a JACK server with its dummy driver, started here; the row says
//      so when jackd cannot start. (c) needs the sound as played, which only the sink writes.
// produced.mp4 is made by ffmpeg's libx264 from the same pictures (the peer decodes H.264).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "moviedisc/infilexml/infile.h"
#include "moviedisc/preview/app.h"
#include "moviedisc/preview/preview_player.h"
#include "moviedisc/preview/system_player_clock.h"
#include "moviedisc/support/preview_fakes.h"
#include "peru/media/win32/audio_out_device.h"
#include "peru/media/win32/system.h"
#include "support/child_process.h"
#include "support/outside_tool.h"
#include "support/paced_sink_device.h"
#include "support/temp_folder.h"

namespace preview = moviedisc::wx::preview;

namespace {

using Clock = std::chrono::steady_clock;

// Fixed notation with six decimals, so 5.5 becomes 5.500000; it serves both the XML attributes and
// ffmpeg's -ss.
std::string number(double value) { return std::to_string(value); }

// Wraps item, which is ready-made XML, in an enabled track. Nothing is escaped here or in param,
// so texts and paths passed in must not contain quotes or other XML markup.
std::string track(double start, double seconds, int index, const std::string& item) {
    return "<track start=\"" + number(start) + "\" duration=\"" + number(seconds) + "\" index=\"" +
           std::to_string(index) + "\" enabled=\"1\">" + item + "</track>";
}

// kind becomes the element's name, such as float or uri.
std::string param(const char* kind, const char* name, const std::string& value) {
    return std::string("<") + kind + " name=\"" + name + "\" value=\"" + value + "\"/>";
}

/// Twelve pictures of 5.5 s, each with a Ken Burns move, crossfading for 0.5 s: 60 s.
std::string slideshow(const std::vector<std::string>& pictures) {
    std::string tracks;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Pictures start every 5 s but last 5.5 s, so picture 0 runs to 5.5 while picture 1 starts
        // at 5, leaving 0.5 s for the crossfade. The last one has no successor and lasts 5 s, from
        // 55 to exactly 60.
        const double start = 5.0 * double(i), seconds = i + 1 == pictures.size() ? 5.0 : 5.5;
        const std::string move = param("float", "startx", "0.1") + param("float", "starty", "0") +
                                 param("float", "startz", "0.2") + param("float", "endx", "-0.1") +
                                 param("float", "endy", "0.05") + param("float", "endz", "0");
        tracks += track(start, seconds, 0,
                        "<filter duration=\"" + number(seconds) +
                            "\" src=\"kenburns/anim_kenburns.seq\">" +
                            param("uri", "first", "file://" + pictures[i]) + move + "</filter>");
        // The crossfade starts with the incoming picture and spans the overlap with the one
        // before, on track index 5 where the pictures use 0. The first picture has nothing to fade
        // from.
        if (i > 0)
            tracks += track(start, 0.5, 5,
                            "<filter duration=\"0.5\" src=\"transitions/transition_crossfade.seq\"/>");
    }
    return "<infile><videotracklist duration=\"60\">" + tracks + "</videotracklist></infile>";
}

// The duration is fixed at 60 s, which the tone and the beeps both have.
std::string soundList(const std::string& file) {
    return "<infile><audiotracklist duration=\"60\"><track start=\"0\" duration=\"60\"><audio src=\"" +
           file + "\" duration=\"60\" starttime=\"0\"/></track></audiotracklist></infile>";
}

peru::P<moviedisc::infilexml::CInfile> describe(const std::string& video, const std::string& audio) {
    auto infile = moviedisc::infilexml::CInfile::create();
    infile->setVideoXml(peru::String(video.c_str()));
    infile->setAudioXml(peru::String(audio.c_str()));
    return infile;
}

// Nearest-rank percentile on a sorted copy, so the caller's order survives; the drift row relies
// on that order for its trend. For 20 values and a share of 0.95 the rank is 19, the second
// largest value. An empty list gives -1, which no measured time can be mistaken for.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::ceil(share * double(values.size()))) - 1)];
}

// Wall time of the whole command, so starting the process counts as well.
double secondsOfCommand(const std::string& command) {
    const auto start = Clock::now();
    lumi_test::runTool(command);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A player on its own thread over a device, recording what it presents.
struct SPlayerRun {
    explicit SPlayerRun(peru::P<peru::media::IAudioOutDevice> device)
        : presenter(peru::newObject<moviedisctest::CRecordingPresenter>(&lumi_test::monotonicSeconds)) {
        // The player gets the address of host, which is therefore declared before it and destroyed
        // after it. The presenter is shared: the player draws to it and the rows read its records.
        player = peru::newObject<preview::CPreviewPlayer>(
            &host, preview::SPlayerServices{peru::newObject<preview::CSystemPlayerClock>(),
                                            std::move(device), presenter,
                                            preview::getApp()->getHandler()});
        // The same size as the open request and as ffmpeg's scale filter, so both sides make
        // pictures of equal size.
        player->setInnerSize(640, 360);
    }
    void open(const peru::P<moviedisc::infilexml::CInfile>& description) {
        preview::SOpenRequest request;
        request.description = description;
        request.width = 640;
        request.height = 360;
        request.useBuffering = true;
        player->openMovie(request);
    }
    // Polls every 20 ms until the host has been told of the end, or until limit seconds have
    // passed. False means the time ran out, so a stalled player cannot hang the benchmark.
    bool waitForEnd(double limit) {
        const auto start = Clock::now();
        while (host.ended == 0 && std::chrono::duration<double>(Clock::now() - start).count() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return host.ended > 0;
    }

    moviedisctest::CTestHost host;
    peru::P<moviedisctest::CRecordingPresenter> presenter;
    peru::P<preview::CPreviewPlayer> player;
};

/// The files the rows share, made once.
struct SMaterial {
    // Runs the tools one after another. The file names are put into the commands unquoted, so the
    // folder's path must not contain spaces.
    SMaterial() {
        const std::string dir = folder.path();
        tone = dir + "/tone.wav";
        lumi_test::runTool("sox -n -r 44100 -c 2 -b 16 " + tone + " synth 60 sine 440 gain -12");
        // Four test pictures serve twelve files, so files 0, 4 and 8 show the same one. Neighbours
        // still differ, which gives the crossfades something to blend.
        const char* sources[] = {"testsrc2", "testsrc", "smptehdbars", "rgbtestsrc"};
        for (int i = 0; i < 12; ++i) {
            const std::string name = dir + "/hd" + std::to_string(i) + ".jpg",
                              big = dir + "/big" + std::to_string(i) + ".jpg";
            const std::string source = std::string(sources[i % 4]);
            lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i " + source +
                               "=s=1920x1080 -frames:v 1 -q:v 3 " + name);
            lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i " + source +
                               "=s=6000x4000 -frames:v 1 -q:v 3 " + big);
            hd.push_back(name);
            megapixel24.push_back(big);
        }
        produced = dir + "/produced.mp4";
        // One input picture per 5 s makes 12 * 5 = 60 s, and fps=25 repeats each to fill 125
        // output pictures. There are no moves or crossfades in it.
        lumi_test::runTool("ffmpeg -nostdin -v error -framerate 1/5 -i " + dir +
                           "/hd%d.jpg -vf fps=25,format=yuv420p -c:v libx264 -t 60 " + produced);
        producedBig = dir + "/produced24.mp4";
        // Scaled to 1080p while encoding, so during the row ffmpeg only decodes 1080p video and
        // never meets the large JPEGs.
        lumi_test::runTool("ffmpeg -nostdin -v error -framerate 1/5 -i " + dir +
                           "/big%d.jpg -vf scale=1920:1080,fps=25,format=yuv420p -c:v libx264 -t 60 " +
                           producedBig);
        clip = dir + "/flash.mp4";
        // The box covers pictures 0, 25, 50 and so on, at 25 a second: white for 40 ms at each
        // whole second, black otherwise. A key frame every 25 pictures fits the same rhythm.
        lumi_test::runTool("ffmpeg -nostdin -v error -f lavfi -i color=black:s=1920x1080:r=25:d=60 "
                           "-vf \"drawbox=c=white:t=fill:enable='eq(mod(n,25),0)'\" -c:v libx264 "
                           "-g 25 -pix_fmt yuv420p " + clip);
        beeps = dir + "/beeps.wav";
        // 0.04 s of tone and 0.96 s of silence make one second; 59 repeats after the first pass
        // give 60 beeps, in step with the flashes.
        lumi_test::runTool("sox -n -r 44100 -c 2 -b 16 " + beeps +
                           " synth 0.04 sine 1000 pad 0 0.96 repeat 59");
    }

    // Declared first, since the constructor builds the paths below from it.
    lumi_test::CTempFolder folder;
    std::string tone, produced, producedBig, clip, beeps;
    std::vector<std::string> hd, megapixel24;
};

// Made on first use, so a run filtered to one row still gets its files, and later rows reuse them.
SMaterial& material() {
    static SMaterial made;
    return made;
}

// The name sets the WAV and log paths inside the shared folder. Rows use different names to keep
// their files apart, and the drift row must hand beepTimes the same name it used here.
peru::P<lumi_test::CPacedSinkDevice> pacedSink(const std::string& name) {
    const std::string base = material().folder.path() + "/" + name;
    return peru::newObject<lumi_test::CPacedSinkDevice>(
        &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat(), base + ".wav",
        base + ".log");
}

void BM_SeekToFirstPicture(benchmark::State& state) {
    SMaterial& m = material();
    std::vector<double> ours, peer;
    for (auto _ : state) {
        SPlayerRun run(pacedSink("seek"));
        run.open(describe(slideshow(m.hd), soundList(m.tone)));
        // Gives playback two seconds to get going, so that the first seek is not measured against
        // the opening of the movie.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // A fixed seed gives the same kind of targets on every run.
        std::mt19937 random(60);
        std::uniform_real_distribution<double> when(1, 55);
        for (int i = 0; i < 20; ++i) {
            // Puts the target on the 25 fps grid: 12.35 / 0.04 is 308.75, which rounds to 309 and
            // gives 12.36.
            const double target = std::round(when(random) / 0.04) * 0.04;
            // Counted before the seek, so pictures presented earlier cannot pass for its result,
            // even when they lie near the target.
            const size_t seen = run.presenter->records().size();
            // The presenter was given this same clock, which is what makes clockSeconds minus
            // start a valid difference.
            const double start = lumi_test::monotonicSeconds();
            run.player->seek(target);
            double presented = -1;
            // Looks for the first new record within 0.1 s of the target, about two pictures either
            // way, and gives up after 5 s. A negative pictureTime marks a record that does not
            // count as a movie picture.
            while (presented < 0 && lumi_test::monotonicSeconds() - start < 5) {
                auto records = run.presenter->records();
                for (size_t r = seen; r < records.size() && presented < 0; ++r)
                    if (records[r].pictureTime >= 0 && std::abs(records[r].pictureTime - target) < 0.1)
                        presented = records[r].clockSeconds;
                // Polling does not blur the result, as the time comes from the record and not from
                // the moment it is noticed.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // A seek that never showed its picture counts as 5000 ms, so it pushes the percentile
            // up and is not silently left out.
            ours.push_back(presented < 0 ? 5000 : (presented - start) * 1000);
            // With -ss before -i ffmpeg seeks in the input and does not decode everything up to
            // the target. Its time includes starting the process and opening the file.
            peer.push_back(1000 * secondsOfCommand("ffmpeg -nostdin -v error -ss " + number(target) +
                                                   " -i " + m.produced +
                                                   " -vf scale=640:360 -frames:v 1 -f null -"));
        }
    }
    state.counters["p95_ms"] = percentile(ours, 0.95);
    state.counters["ffmpeg_p95_ms"] = percentile(peer, 0.95);
    // Below 1 the player is faster than ffmpeg.
    state.counters["ratio"] = percentile(ours, 0.95) / percentile(peer, 0.95);
    state.counters["goal_ms"] = 150;
}

/// Plays the 24-megapixel slideshow to its end on device and reports the picture record.
void reportPlayback(benchmark::State& state, peru::P<peru::media::IAudioOutDevice> device,
                    bool withPeer) {
    SMaterial& m = material();
    SPlayerRun run(std::move(device));
    run.open(describe(slideshow(m.megapixel24), soundList(m.tone)));
    // 90 s leaves half a minute for opening and buffering on top of the 60 s movie. If it is not
    // enough, ended is 0 and the pictures not reached count as dropped.
    const bool ended = run.waitForEnd(90);
    std::map<long, int> shown;
    std::vector<double> intervals;
    long previous = -1, outOfOrder = 0, bufferingAfterStart = 0;
    double lastClock = -1;
    bool started = false;
    for (auto& record : run.presenter->records()) {
        if (record.pictureTime < 0)
            continue;
        // Buffering before the first normal picture is expected and not counted; only records
        // after that one are.
        if (started && record.buffering)
            ++bufferingAfterStart;
        started = started || !record.buffering;
        // Rounding absorbs floating-point error in the time: 1.0 s is picture 25 even if the
        // division lands just below it.
        const long index = std::lround(record.pictureTime / 0.04);
        ++shown[index];
        // The same index twice running is a repeat and not a step back, so it is counted further
        // down and not here.
        if (index < previous)
            ++outOfOrder;
        previous = index;
        // The first picture has no predecessor and gives no interval, so the wait before it stays
        // out of the percentile.
        if (lastClock >= 0)
            intervals.push_back((record.clockSeconds - lastClock) * 1000);
        lastClock = record.clockSeconds;
    }
    long missing = 0, repeated = 0;
    // 60 s at 25 pictures a second gives indices 0 to 1499. A picture shown three times adds one
    // to repeated, not two.
    for (long i = 0; i < 1500; ++i) {
        auto found = shown.find(i);
        missing += found == shown.end();
        repeated += found != shown.end() && found->second > 1;
    }
    state.counters["ended"] = ended;
    state.counters["dropped"] = double(missing);
    state.counters["repeated"] = double(repeated);
    state.counters["out_of_order"] = double(outOfOrder);
    // 0 as long as the player still scales bilinearly at the end.
    state.counters["quality_step"] = run.player->isBilinear() ? 0 : 1;
    state.counters["buffering_after_start"] = double(bufferingAfterStart);
    state.counters["p99_interval_ms"] = percentile(intervals, 0.99);
    state.counters["budget_ms"] = 40;
    if (!withPeer)
        return;
    // -re reads the input at its natural speed, so this takes about another minute. The progress
    // line goes to stderr, hence 2>&1.
    const std::string out = lumi_test::runTool("ffmpeg -nostdin -stats -re -i " + m.producedBig +
                                               " -vf scale=640:360 -f null - 2>&1")
                                .output;
    // ffmpeg names "drop=" in its progress line only once it dropped a picture.
    const size_t drop = out.rfind("drop=");
    state.counters["ffmpeg_dropped"] = drop == std::string::npos ? 0 : std::atof(out.c_str() + drop + 5);
}

// The sink's name is its own, so this row's files do not mix with those of the others.
void BM_SixtySecondsOf24MegapixelPictures(benchmark::State& state) {
    for (auto _ : state)
        reportPlayback(state, pacedSink("playback"), true);
}

/// Beep onsets in the sink's WAV as clock seconds, through its log of (seconds, byte offset).
std::vector<double> beepTimes(const std::string& base) {
    std::vector<std::pair<double, long long>> log;
    std::ifstream in(base + ".log");
    double time;
    long long offset;
    while (in >> time >> offset)
        log.push_back({time, offset});
    // The gaps of 0.96 s are far longer than the 0.1 s that silencedetect asks for, so the end of
    // each reported silence is the start of a beep.
    const std::string out = lumi_test::runTool("ffmpeg -nostdin -i " + base +
                                               ".wav -af silencedetect=n=-30dB:d=0.1 -f null - 2>&1")
                                .output;
    // No silence comes before the first beep, so no silence_end line would name it.
    std::vector<double> onsets = {0};  // the first beep starts the sound
    for (size_t at = out.find("silence_end: "); at != std::string::npos;
         at = out.find("silence_end: ", at + 1))
        onsets.push_back(std::atof(out.c_str() + at + 13));
    std::vector<double> times;
    for (double onset : onsets) {
        // Four bytes make one 16-bit stereo frame. The cast comes before the multiplication, so
        // the offset falls on a whole frame: 1.0 s is byte 176400.
        const long long byte = (long long)(onset * 44100) * 4;
        // Finds the first log entry beyond the byte; the one before it is the last at or before
        // the byte. This needs the log in rising order of offset. An onset ahead of the first
        // entry has no known time and is left out.
        auto step = std::upper_bound(log.begin(), log.end(), byte,
                                     [](long long b, const auto& entry) { return b < entry.second; });
        if (step == log.begin())
            continue;
        --step;
        // Counts on from that entry at 176400 bytes a second. With an entry of 10.5 s at byte
        // 174636, byte 176400 is 1764 bytes later and so played at 10.51 s.
        times.push_back(step->first + double(byte - step->second) / (44100.0 * 4));
    }
    return times;
}

void BM_DriftOfFlashAndBeep(benchmark::State& state) {
    SMaterial& m = material();
    for (auto _ : state) {
        // Kept in its own variable, as the sink is needed again after the player is gone.
        auto sink = pacedSink("drift");
        SPlayerRun run(sink);
        const std::string video = "<infile><videotracklist duration=\"60\">" +
                                  track(0, 60, 0, "<video duration=\"60\" starttime=\"0\" src=\"" +
                                                      m.clip + "\"/>") +
                                  "</videotracklist></infile>";
        run.open(describe(video, soundList(m.beeps)));
        run.waitForEnd(90);
        // The player is let go first, then the sink finishes its files, and only then may
        // beepTimes read the WAV and the log.
        run.player = nullptr;
        sink->finishFiles();
        std::vector<double> flashes;
        // A bright picture opens a new flash only if more than 0.5 s have passed since the last
        // one, so a white picture presented twice counts once. The first showing gives the time.
        for (auto& record : run.presenter->records())
            if (record.pictureTime >= 0 && record.meanLuma > 128 &&
                (flashes.empty() || record.clockSeconds - flashes.back() > 0.5))
                flashes.push_back(record.clockSeconds);
        const std::vector<double> beeps = beepTimes(material().folder.path() + "/drift");
        // Each flash against the beep nearest to it.
        std::vector<double> diffs;
        for (double flash : flashes) {
            // Keeps the sign: a positive difference means the flash came after the beep. The huge
            // start value also makes a flash drop out below if there are no beeps at all.
            double nearest = 1e9;
            for (double beep : beeps)
                if (std::abs(flash - beep) < std::abs(nearest))
                    nearest = flash - beep;
            // Beeps are a second apart, so a true partner is nearer than half a second; a flash
            // without one is left out.
            if (std::abs(nearest) < 0.5)
                diffs.push_back(nearest * 1000);
        }
        double worst = 0, sum = 0;
        for (double d : diffs) {
            worst = std::max(worst, std::abs(d));
            sum += d;
        }
        // Least-squares slope of the difference over the seconds: the trend.
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        // The position in the list stands for the second, as there is one flash a second.
        // Differences of 10, 12 and 14 ms give (3 * 40 - 3 * 36) / (3 * 5 - 9) = 2 ms per second.
        for (size_t i = 0; i < diffs.size(); ++i) {
            sx += double(i), sy += diffs[i], sxx += double(i * i), sxy += double(i) * diffs[i];
        }
        const double n = double(diffs.size());
        state.counters["pairs"] = n;
        state.counters["max_abs_ms"] = worst;
        std::vector<double> magnitudes;
        for (double d : diffs)
            magnitudes.push_back(std::abs(d));
        state.counters["p95_abs_ms"] = percentile(magnitudes, 0.95);
        // Taken over the signed differences, so it shows a steady offset, while the p95 above uses
        // magnitudes and shows the spread to either side.
        state.counters["median_ms"] = percentile(diffs, 0.5);
        // Exactly 40 ms still meets the goal.
        state.counters["beyond_goal"] = double(std::count_if(
            magnitudes.begin(), magnitudes.end(), [](double m) { return m > 40; }));
        state.counters["mean_ms"] = n > 0 ? sum / n : 0;
        // A slope needs two points; with one the divisor would be 0.
        state.counters["trend_ms_per_s"] = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
        state.counters["goal_ms"] = 40;
    }
}

void BM_ThroughJackDummyDriver(benchmark::State& state) {
    for (auto _ : state) {
        // Declared before the system and the device, so the server process object outlives both of
        // them within the iteration.
        lumi_test::CChildProcess jackd({"jackd", "--no-realtime", "-d", "dummy", "-r", "44100"},
                                       "/dev/null", material().folder.path() + "/jackd.log");
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // The two seconds give jackd time to come up or to give up; a process that has already
        // ended counts as a failed start, and its output is in jackd.log.
        if (!jackd.isStarted() || jackd.hasEnded()) {
            state.SkipWithError("jackd could not start (package jackd2)");
            return;
        }
        // Created only once the server is running, so that the JACK output can appear in the list.
        auto system = peru::newObject<peru::media::win32::CSystem>();
        peru::P<peru::IArray> outputs = system->getOutputDevices();
        peru::P<peru::media::IAudioOutDevice> jack;
        // Takes the first output whose description names the JACK API and stops there. The text is
        // built with an explicit length, so it does not depend on a closing zero byte.
        for (int32_t i = 0; i < outputs->getCount() && !jack; ++i)
            if (auto* device = dynamic_cast<peru::media::win32::CAudioOutDevice*>(outputs->get(i))) {
                const peru::String description = device->getDescription().toUTF8();
                const std::string text(static_cast<const char*>(description->getData()),
                                       description->getByteLength());
                if (text.find("API: JACK") != std::string::npos)
                    jack = device;
            }
        if (!jack) {
            state.SkipWithError("jackd runs, but PortAudio lists no JACK output");
            return;
        }
        // No peer here, since ffmpeg's run is independent of our sound device and the paced row
        // already reports it.
        reportPlayback(state, jack, false);
    }
}

// One iteration is already a full run over many seeks or a whole minute. Real time is what counts,
// because the work happens in other threads and processes while this thread mostly sleeps.
BENCHMARK(BM_SeekToFirstPicture)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SixtySecondsOf24MegapixelPictures)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_DriftOfFlashAndBeep)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ThroughJackDummyDriver)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
