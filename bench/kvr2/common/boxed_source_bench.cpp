// 1080p YUY2 pictures per second from the test plug-in's source, in process
// against boxed (a host process over the pipe) without and with the
// prefetch thread, in the same run. Counters: pictures per second of each
// and the ratios boxed / in process (the goal for buffered is at least 0.5).
#include <benchmark/benchmark.h>

#include <chrono>

#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/plugin_module.h"
#include "kvr2/common/plugin_module_boxed.h"
#include "peru/cast.h"
#include "peru/uri.h"

namespace {

using namespace kvr2::common;
using peru::P;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 200;

P<peru::IURI> clip() {
    return peru::makeURI(peru::String("file:///tmp/bench_yuy2_1920x1080_f200.tpv"));
}

double picturesPerSecond(IKVRPlugin& plugin) {
    P<ISource> source = plugin.tryCreateSource(clip(), IKVRPlugin::TYPE_VIDEO_SOURCE, true, nullptr);
    auto* video = peru::cast<IVideoSource>(source.get());
    video->open();
    const auto start = Clock::now();
    int count = 0;
    while (P<IKVRPicture> picture = video->getNextPicture())
        benchmark::DoNotOptimize(picture->getTimestamp()), ++count;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    video->close();
    return count == kPictures ? count / seconds : 0;
}

void BM_Yuy2PicturesBoxedAgainstInProcess(benchmark::State& state) {
    P<kvr2::audio::IKVRContextAudio> context = kvr2::audio::CKVRContextAudio::create();
    auto local = peru::newObject<CPluginModule>(context.get(),
                                                CPluginModule::getModuleURI("kvr2_testplugin").get());
    auto boxed = peru::newObject<CPluginModuleBoxed>(context, "kvr2_testplugin");
    double inProcess = 0;
    double unbuffered = 0;
    double buffered = 0;
    for (auto _ : state) {
        inProcess = picturesPerSecond(*local);
        context->setSwitch2(false);
        unbuffered = picturesPerSecond(*boxed);
        context->setSwitch2(true);
        buffered = picturesPerSecond(*boxed);
    }
    if (inProcess == 0 || unbuffered == 0 || buffered == 0)
        state.SkipWithError("a source delivered too few pictures");
    state.counters["in_process_per_s"] = inProcess;
    state.counters["unbuffered_per_s"] = unbuffered;
    state.counters["buffered_per_s"] = buffered;
    state.counters["unbuffered_ratio"] = unbuffered / inProcess;
    state.counters["buffered_ratio"] = buffered / inProcess;
}
BENCHMARK(BM_Yuy2PicturesBoxedAgainstInProcess)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
