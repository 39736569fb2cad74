// 10 000 progress call-backs of one write through the write thread's
// call-back (throttled events posted to a handler's queue) against a bare
// call-back that only counts; the ratio is the per-call cost of the
// wrapper. The queued events are dropped outside the timing.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/init.h>

#include <cstdint>
#include <memory>

#include "common/anvil/wx/write_progress.h"
#include "peru/mutex_factory.h"

namespace {

constexpr int kCalls = 10000;
// Four phases, as the library reports a write.
constexpr int kCallsPerPhase = kCalls / 4;

/// Counts the events that reach it.
class CCountingHandler : public wxEvtHandler {
public:
    CCountingHandler() {
        Connect(common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS,
                wxEventHandler(CCountingHandler::onEvent));
    }
    void onEvent(wxEvent&) { ++events; }
    int64_t events = 0;
};

int32_t bareCallback(void* context, int32_t, int32_t, double) {
    ++*static_cast<int64_t*>(context);
    return 1;
}

void runCalls(int32_t (*callback)(void*, int32_t, int32_t, double), void* context) {
    for (int i = 0; i < kCalls; ++i)
        benchmark::DoNotOptimize(callback(context, 0, 1 + i / kCallsPerPhase,
                                          double(i % kCallsPerPhase) / kCallsPerPhase));
}

void BM_BareCountingCallback(benchmark::State& state) {
    int64_t count = 0;
    for (auto _ : state)
        runCalls(&bareCallback, &count);
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_BareCountingCallback);

void BM_WriteProgressCallback(benchmark::State& state) {
    static wxInitializer toolkit;
    CCountingHandler handler;
    const peru::P<peru::ISignal> abort = peru::createSignal();
    int64_t posted = 0;
    for (auto _ : state) {
        common::anvil::wx::CWriteProgress progress(
            abort, std::make_shared<common::anvil::wx::CEventTarget>(&handler));
        runCalls(&common::anvil::wx::CWriteProgress::callback, &progress);
        state.PauseTiming();
        handler.events = 0;
        while (wxTheApp && handler.events >= 0) {
            const int64_t before = handler.events;
            wxTheApp->ProcessPendingEvents();
            if (handler.events == before)
                break;
        }
        posted = handler.events;
        state.ResumeTiming();
    }
    state.counters["events"] = double(posted);
}
BENCHMARK(BM_WriteProgressCallback);

}  // namespace
