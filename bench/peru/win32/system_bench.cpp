// Handing work to the loop thread: actions queued with the system object and
// run by its doWork, messages posted to a message window and dispatched by
// GLib's loop, against GLib's own idle callbacks as the natural peer.
#include "peru/win32/system.h"

#include <benchmark/benchmark.h>
#include <glib.h>

#include "peru/win32/os/message_queue.h"

namespace {

using peru::P;

constexpr int kBatch = 1000;

class CCountingAction : public peru::CObject, public virtual peru::IAction {
public:
    void run() override { ++runs; }
    int runs = 0;
};

class CCountingListener : public peru::CObject,
                          public peru::win32::CMessageWindow::IMessageListener {
public:
    void onMessage(uint32_t, peru::win32::WPARAM, peru::win32::LPARAM) override { ++seen; }
    int seen = 0;
};

void BM_PostActionThenDoWork(benchmark::State& state) {
    P<peru::win32::CSystem> system = peru::newObject<peru::win32::CSystem>();
    system->setWorkTimerEnabled(false);
    P<CCountingAction> action = peru::newObject<CCountingAction>();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            system->postAction(action.get());
        system->doWork();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PostActionThenDoWork);

void BM_PostMessageThroughGLibLoop(benchmark::State& state) {
    P<peru::win32::CMessageWindow> window = peru::newObject<peru::win32::CMessageWindow>();
    P<CCountingListener> listener = peru::newObject<CCountingListener>();
    window->addMessageListener(listener.get());
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            window->postMessage(peru::win32::WM_USER, 0, 0);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
    window->removeMessageListener(listener.get());
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PostMessageThroughGLibLoop);

void BM_GLibIdleAddPeer(benchmark::State& state) {
    int runs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            g_idle_add(
                [](gpointer data) -> gboolean {
                    ++*static_cast<int*>(data);
                    return G_SOURCE_REMOVE;
                },
                &runs);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_GLibIdleAddPeer);

}  // namespace
