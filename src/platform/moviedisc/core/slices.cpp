// quorvane/slices.cpp: slices on short-lived threads. A frame needs a handful of passes,
// so starting threads per pass costs far less than the pixel work of a pass.
#include "platform/moviedisc/core/slices.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {

namespace {

std::atomic<int> g_threads{0};  // 0: default

int defaultThreads() {
    unsigned cores = std::thread::hardware_concurrency();
    return int(std::clamp(cores == 0 ? 1u : cores, 1u, 4u));
}

}  // namespace

void setRenderThreads(int count) { g_threads = std::clamp(count, 0, 64); }

int renderThreads() {
    int n = g_threads.load();
    return n > 0 ? n : defaultThreads();
}

void forEachSlice(int lines, const std::function<void(int, int)>& fn) {
    int threads = std::min(renderThreads(), std::max(1, lines / 16));
    if (threads <= 1) {
        fn(0, lines);
        return;
    }
    std::exception_ptr failure;
    std::mutex failureLock;  // guards failure
    auto run = [&](int first, int end) {
        try {
            fn(first, end);
        } catch (...) {
            std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(run, lines * i / threads, lines * (i + 1) / threads);
    run(0, lines / threads);
    for (std::thread& t : workers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace quorvane
