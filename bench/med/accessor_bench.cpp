// Calls of an accessor shaped like the editor's application-object accessor
// (paint paths call it), on 1 and 4 threads. The counter "vs_static" is the
// time per call divided by that of a function-local static reference, timed
// in the same run on the same number of threads.
#include <chrono>

#include <benchmark/benchmark.h>

#include "peru/global_obj_factory.h"
#include "peru/object.h"

namespace {

class CEditorObject : public peru::CObject {};

peru::P<CEditorObject> createEditorObject() {
    return peru::newObject<CEditorObject>();
}

/// The accessor pattern of the editor: one static key, the registry lookup.
__attribute__((noinline)) const peru::P<CEditorObject>& getEditorObject() {
    static char key;
    return peru::getGlobalObject<CEditorObject>(&key, &createEditorObject);
}

/// The peer: a function-local static reference.
__attribute__((noinline)) const peru::P<CEditorObject>& getStaticObject() {
    static const peru::P<CEditorObject> object = createEditorObject();
    return object;
}

template <const peru::P<CEditorObject>& (*Get)()>
double nanosecondsPerCall(benchmark::State& state) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(Get().get());
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(state.iterations());
}

double g_staticNs[2] = {0, 0};  // by thread setting: 0 one thread, 1 four threads

void staticReferenceCalls(benchmark::State& state) {
    double ns = nanosecondsPerCall<getStaticObject>(state);
    if (state.thread_index() == 0)
        g_staticNs[state.threads() > 1] = ns;
}
BENCHMARK(staticReferenceCalls)->Threads(1)->Threads(4)->UseRealTime();

void accessorCalls(benchmark::State& state) {
    getEditorObject();  // made before the timing
    double ns = nanosecondsPerCall<getEditorObject>(state);
    double peer = g_staticNs[state.threads() > 1];
    state.counters["vs_static"] =
        benchmark::Counter(peer > 0 ? ns / peer : 0, benchmark::Counter::kAvgThreads);
}
BENCHMARK(accessorCalls)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
