// bench/support/paired_runs.h: a production run directly and through its
// dialog, in turns, reported as the best wall time of each and their ratio.
#pragma once

#include <algorithm>

#include <benchmark/benchmark.h>

#include "support/bench_app.h"

namespace lumi_bench {

/// Calls `produce(false)` (direct) and `produce(true)` (through the dialog)
/// in turns `pairs` times; `produce` answers whether the run finished. Sets
/// the counters "direct_s", "dialog_s" and "ratio" (dialog over direct) and
/// the iteration time (the dialog's best).
template <class TProduce>
void reportBestPairs(benchmark::State& state, int pairs, TProduce&& produce) {
    auto timed = [&](bool throughDialog) {
        bool done = false;
        const double seconds = timeOf([&] { done = produce(throughDialog); });
        if (!done)
            state.SkipWithError("the production did not finish");
        return seconds;
    };
    double direct = 1e30, dialog = 1e30;
    for (int i = 0; i < pairs; ++i) {
        direct = std::min(direct, timed(false));
        dialog = std::min(dialog, timed(true));
    }
    state.SetIterationTime(dialog);
    state.counters["direct_s"] = direct;
    state.counters["dialog_s"] = dialog;
    state.counters["ratio"] = dialog / direct;
}

}  // namespace lumi_bench
