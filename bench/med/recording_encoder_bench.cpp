// The recording encoder against FFmpeg's command line on the same 60 s of a
// 48 kHz mono tone, side by side in one run: the encoder takes it in 512-frame
// capture buffers (10.7 ms each) and writes the MP3 file (44.1 kHz stereo,
// 128 kbit/s), ffmpeg converts and encodes the raw samples to the same format.
// Counters give the time per buffer of each side, their ratio, the encoder's
// first and slowest later buffer and the share of the buffer period it uses.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "med/recording/audio_in_device_listener_encoder.h"
#include "support/run_program.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;
constexpr int kSeconds = 60;
constexpr int kBufferFrames = 512;
constexpr double kBufferPeriod = double(kBufferFrames) / kRate;

using lumi_bench::runProgram;

std::filesystem::path benchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / "med_recording_bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

/// 60 s of a 440 Hz tone at 48 kHz, mono, 16-bit, as sox makes it, read once.
const std::vector<int16_t>& samples() {
    static const std::vector<int16_t> tone = [] {
        const std::string raw = (benchFolder() / "in.raw").string();
        if (!std::filesystem::exists(raw))
            runProgram({"sox", "-n", "-r", std::to_string(kRate), "-c", "1", "-b", "16", "-e",
                        "signed", raw, "synth", std::to_string(kSeconds), "sine", "440"});
        std::vector<int16_t> values(size_t(kRate) * kSeconds);
        std::ifstream(raw, std::ios::binary)
            .read(reinterpret_cast<char*>(values.data()), std::streamsize(values.size() * 2));
        return values;
    }();
    return tone;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RecordingBufferAgainstFfmpeg(benchmark::State& state) {
    const std::vector<int16_t>& tone = samples();
    const size_t buffers = tone.size() / kBufferFrames;
    const wxFileName target(wxString((benchFolder() / "ours.mp3").string()));
    const std::string peerTarget = (benchFolder() / "ffmpeg.mp3").string();
    double ours = 0, theirs = 0, first = 0, slowest = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        {
            auto encoder = peru::newObject<med::CAudioInDeviceListenerEncoder>(
                target, peru::media::CAudioFormat(kRate, 16, 1));
            for (size_t i = 0; i < buffers; ++i) {
                const Clock::time_point bufferStart = Clock::now();
                encoder->onAudioData(tone.data() + i * kBufferFrames, kBufferFrames * 2);
                const double seconds = secondsSince(bufferStart);
                // The first buffer also opens the encoder's resampler and codec state.
                (i == 0 ? first : slowest) = std::max(i == 0 ? first : slowest, seconds);
            }
            encoder->finish();
        }
        ours += secondsSince(start);
        start = Clock::now();
        if (!runProgram({"ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar", std::to_string(kRate),
                         "-ac", "1", "-i", (benchFolder() / "in.raw").string(), "-ar", "44100",
                         "-ac", "2", "-b:a", "128k", peerTarget}))
            state.SkipWithError("ffmpeg failed");
        theirs += secondsSince(start);
    }
    const double runs = double(state.iterations()) * double(buffers);
    state.counters["ours_us_per_buffer"] = ours / runs * 1e6;
    state.counters["ffmpeg_us_per_buffer"] = theirs / runs * 1e6;
    state.counters["ratio"] = ours / theirs;
    state.counters["first_buffer_us"] = first * 1e6;
    state.counters["slowest_later_buffer_us"] = slowest * 1e6;
    state.counters["share_of_period"] = ours / runs / kBufferPeriod;
}
BENCHMARK(BM_RecordingBufferAgainstFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
