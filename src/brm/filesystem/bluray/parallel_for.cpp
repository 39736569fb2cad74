// brm/filesystem/bluray/parallel_for.cpp: std::thread workers over a shared index counter.
#include "brm/filesystem/bluray/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace brm::filesystem::bluray {

namespace {

// Spreads the indices below a count over several threads, which draw them from one atomic counter.
// The calling thread works alongside its helpers, joins them and then rethrows the first error
// caught. A failure stops further indices from being drawn, but bodies already running finish.
class CLoop {
public:
    CLoop(int32_t count, const std::function<void(int32_t)>& body) : m_count(count), m_body(body) {}

    /// Takes indices until none is left or a body has failed.
    void work() {
        while (!m_failed.load()) {
            // Each index goes to one worker only. The counter may run past the end: with 3 indices
            // and 2 workers it stops at 5.
            const int32_t index = m_next.fetch_add(1);
            if (index >= m_count)
                return;
            try {
                m_body(index);
            } catch (...) {
                std::lock_guard<std::mutex> hold(m_errorLock);
                if (!m_error)
                    m_error = std::current_exception();
                m_failed.store(true);
            }
        }
    }

    // Reads `m_error` without the lock, so it may be called only once the helpers are joined.
    void raiseFirstError() {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    const int32_t m_count;
    const std::function<void(int32_t)>& m_body;
    std::atomic<int32_t> m_next{0};
    std::atomic<bool> m_failed{false};
    std::mutex m_errorLock;  // guards m_error
    std::exception_ptr m_error;
};

}  // namespace

void parallelFor(int32_t count, const std::function<void(int32_t)>& body, int32_t workers) {
    if (count <= 0)
        return;
    if (workers <= 0)
        workers = int32_t(std::max(1u, std::thread::hardware_concurrency()));
    CLoop loop(count, body);
    std::vector<std::thread> helpers;
    // The caller is a worker too: 8 workers for 5 indices means 4 helpers.
    const int32_t helperCount = std::min(workers, count) - 1;
    for (int32_t i = 0; i < helperCount; ++i) {
        try {
            helpers.emplace_back([&loop] { loop.work(); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running take every index
        }
    }
    loop.work();
    // The helpers refer to the local `loop`, so they must end before it goes away or an error
    // leaves this function.
    for (std::thread& helper : helpers)
        helper.join();
    loop.raiseFirstError();
}

}  // namespace brm::filesystem::bluray
