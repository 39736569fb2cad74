// Playback through an output device on ALSA's null device (set up in a
// temporary home folder) at 512-frame and 1 ms (44-frame) buffers. The null
// device does not pace in real time, so PortAudio calls the playback
// callback back to back: the wall time per period is what one callback and
// PortAudio's own work cost, against the period's duration. Underflows
// cannot happen on an unpaced device. Counters: time per period, its share
// of the period, and PortAudio's output latency.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "peru/media/win32/audio_out_device.h"
#include "peru/media/win32/system.h"

namespace {

using namespace peru::media;

/// A home folder whose ALSA configuration has one null device.
struct SNullAudioHome {
    std::string folder;
    SNullAudioHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        std::ofstream(folder + "/.asoundrc") << "pcm.lumi_silent { type null }\n";
        setenv("HOME", folder.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
    }
    ~SNullAudioHome() { std::filesystem::remove_all(folder); }
};

void BM_NullDevicePlayback(benchmark::State& state) {
    SNullAudioHome home;
    auto system = peru::newObject<win32::CSystem>();
    peru::P<IAudioOutDevice> device = system->newAudioOutDevice();
    auto format = peru::newObject<CAudioFormat>(44100, 16, 2);
    // The first open uses 512 frames; any later open 1 ms buffers.
    device->open(format);
    if (state.range(0) != 512) {
        device->close();
        device->open(format);
    }
    const int framesPerPeriod = state.range(0) == 512 ? 512 : 44;
    const int periods = 2000;
    const std::vector<char> sound(static_cast<size_t>(framesPerPeriod) * 4 * periods, 1);
    double elapsed = 0;
    for (auto _ : state) {
        device->write(sound.data(), static_cast<int32_t>(sound.size()));
        auto start = std::chrono::steady_clock::now();
        device->play();
        while (device->getBufferedBytes() > 0)
            std::this_thread::yield();
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        device->stop();
    }
    const double perPeriod = elapsed / (static_cast<double>(state.iterations()) * periods);
    state.counters["us_per_period"] = perPeriod * 1e6;
    state.counters["share_of_period"] = perPeriod / (framesPerPeriod / 44100.0);
    state.counters["latency_ms"] =
        dynamic_cast<win32::CAudioOutDevice*>(device.get())->getOutputLatency() * 1000;
    device->close();
}
BENCHMARK(BM_NullDevicePlayback)->Arg(512)->Arg(44)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
