// One million post, get and dispatch round trips to a stand-in window against
// the same through a plain message window of the platform layer, in one run
// (reported as "vs_message_window", goal at most 1.1); and SendMessageW
// through a two-procedure subclass chain against a direct call of the
// procedure ("send_ns_over_direct", goal at most 50 ns per message).
#include <benchmark/benchmark.h>

#include <chrono>

#include "peru/object.h"
#include "peru/win32/message_window.h"
#include "win32ui.h"

namespace {

using win32ui::HWND;
using win32ui::LONG_PTR;
using win32ui::LPARAM;
using win32ui::LRESULT;
using win32ui::MSG;
using win32ui::UINT;
using win32ui::WNDPROC;
using win32ui::WPARAM;

constexpr int kRoundTrips = 1000000;
// Both receivers, countingProcedure and CCounter, raise this one tally, so the two sides of the
// comparison do the same work per message.
int g_received = 0;

LRESULT countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == win32ui::WM_USER)
        ++g_received;
    return win32ui::DefWindowProcW(window, message, wParam, lParam);
}

// What each subclass forwards to. BM_SendThroughChain fills both before it sends its first
// message.
WNDPROC g_innerPrevious = nullptr;
WNDPROC g_outerPrevious = nullptr;

LRESULT innerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return win32ui::CallWindowProcW(g_innerPrevious, window, message, wParam, lParam);
}

LRESULT outerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return win32ui::CallWindowProcW(g_outerPrevious, window, message, wParam, lParam);
}

class CCounter : public peru::CObject, public peru::win32::CMessageWindow::IMessageListener {
public:
    void onMessage(uint32_t message, peru::win32::WPARAM, peru::win32::LPARAM) override {
        if (message == peru::win32::WM_USER)
            ++g_received;
    }
};

using TClock = std::chrono::steady_clock;

double secondsOf(TClock::time_point start) {
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// Post, get and dispatch run in turn on one thread, so the queue need not hold more than the
// message just posted. The null window filter takes messages for any window of the thread, which
// lets the same loop drive either kind of window.
double roundTrips(HWND window) {
    MSG message;
    TClock::time_point start = TClock::now();
    for (int i = 0; i < kRoundTrips; ++i) {
        win32ui::PostMessageW(window, win32ui::WM_USER, 0, 0);
        win32ui::GetMessageW(&message, nullptr, 0, 0);
        win32ui::DispatchMessageW(&message);
    }
    return secondsOf(start);
}

// The caller has to destroy the window it gets.
HWND makeWindow() {
    win32ui::WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = countingProcedure;
    windowClass.lpszClassName = L"LumiBench";
    win32ui::RegisterClassExW(&windowClass);
    return win32ui::CreateWindowExW(0, L"LumiBench", L"", win32ui::WS_POPUP, 0, 0, 10, 10,
                                    nullptr, nullptr, nullptr, nullptr);
}

void BM_RoundTrips(benchmark::State& state) {
    HWND window = makeWindow();
    auto plain = peru::newObject<peru::win32::CMessageWindow>(nullptr);
    auto counter = peru::newObject<CCounter>();
    plain->addMessageListener(counter.get());
    double standIn = 0;
    double messageWindow = 0;
    for (auto _ : state) {
        // Both sides run within the same iteration, so their totals cover equal numbers of
        // messages.
        standIn += roundTrips(window);
        messageWindow += roundTrips(plain->getHandle());
    }
    // The listener was registered by raw pointer, so it is taken off while counter still holds the
    // object.
    plain->removeMessageListener(counter.get());
    win32ui::DestroyWindow(window);
    // Total seconds to nanoseconds per message: 0.25 s over one iteration is 0.25 / 1 / 1000000 *
    // 1e9 = 250 ns.
    state.counters["stand_in_ns"] = standIn / state.iterations() / kRoundTrips * 1e9;
    state.counters["message_window_ns"] = messageWindow / state.iterations() / kRoundTrips * 1e9;
    state.counters["vs_message_window"] = standIn / messageWindow;
}
BENCHMARK(BM_RoundTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SendThroughChain(benchmark::State& state) {
    HWND window = makeWindow();
    g_innerPrevious = reinterpret_cast<WNDPROC>(win32ui::SetWindowLongPtrW(
        window, win32ui::GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&innerSubclass)));
    // Installed second, so the value returned here is innerSubclass, and a message runs outer,
    // inner, then countingProcedure.
    g_outerPrevious = reinterpret_cast<WNDPROC>(win32ui::SetWindowLongPtrW(
        window, win32ui::GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&outerSubclass)));
    double sent = 0;
    double direct = 0;
    for (auto _ : state) {
        TClock::time_point start = TClock::now();
        for (int i = 0; i < kRoundTrips; ++i)
            win32ui::SendMessageW(window, win32ui::WM_USER, 0, 0);
        sent += secondsOf(start);
        start = TClock::now();
        // The baseline calls the same final procedure; DoNotOptimize keeps the compiler from
        // discarding its result.
        for (int i = 0; i < kRoundTrips; ++i)
            benchmark::DoNotOptimize(countingProcedure(window, win32ui::WM_USER, 0, 0));
        direct += secondsOf(start);
    }
    win32ui::DestroyWindow(window);
    state.counters["send_ns"] = sent / state.iterations() / kRoundTrips * 1e9;
    // The difference leaves the cost of SendMessageW and the two forwarding hops: 0.09 s sent and
    // 0.03 s direct over 3 iterations give 20 ns.
    state.counters["send_ns_over_direct"] = (sent - direct) / state.iterations() / kRoundTrips * 1e9;
}
BENCHMARK(BM_SendThroughChain)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
