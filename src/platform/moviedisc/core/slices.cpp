// quorvane/slices.cpp: slices on a pool of render threads. Lines are handed out in small
// chunks to whichever thread is running: on a busy machine a helper that is not scheduled
// in time leaves its share to the others instead of holding the frame up. The caller
// waits for its chunks, never for the helpers, and always works through chunks itself, so
// a call completes even with no helper at all (as in a forked child).
#include "platform/moviedisc/core/slices.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/kvr/nodekit/thread_priority.h"
#include "platform/kvr/nodekit/usable_cores.h"

namespace quorvane {

namespace {

std::atomic<int> g_threads{0};  // 0: default

/// One per processor the process may run on (its affinity mask), at most 4. Asked on each
/// frame: a change of the mask applies to the next frame.
int defaultThreads() { return std::clamp(kvr::nodekit::usableCores(), 1, 4); }

/// One forEachSlice call: its chunks, and what is done of them.
struct Job {
    std::atomic<int> next{0};
    int lines = 0;
    int chunk = 1;
    const std::function<void(int, int)>* fn = nullptr;  // called only for chunks not yet done
    std::mutex lock;                                    // guards done, failure
    std::condition_variable finished;
    int done = 0;
    std::exception_ptr failure;

    /// Works through chunks until none is left.
    void work() {
        for (;;) {
            const int first = next.fetch_add(chunk);
            if (first >= lines)
                return;
            const int end = std::min(lines, first + chunk);
            std::exception_ptr thrown;
            try {
                (*fn)(first, end);
            } catch (...) {
                thrown = std::current_exception();
            }
            std::lock_guard<std::mutex> guard(lock);
            if (thrown && !failure)
                failure = thrown;
            done += end - first;
            if (done == lines)
                finished.notify_all();
        }
    }
};

/// Helper threads, started as the thread count asks. The pool is never destroyed: its
/// threads wait until the process ends (the library is linked not to be unloaded, so their
/// code stays), and a forked child, which has none of them, does every chunk itself.
class Pool {
public:
    static Pool& instance() {
        static Pool* pool = new Pool;
        return *pool;
    }
    void post(const std::shared_ptr<Job>& job, int helpers) {
        std::lock_guard<std::mutex> guard(m_lock);
        try {
            while (int(m_threads.size()) < helpers)
                m_threads.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // Fewer helpers: the caller does their share.
        }
        m_jobs.push_back(job);
        m_wake.notify_all();
    }
    /// Takes a job whose chunks are all done off the list.
    void retire(const std::shared_ptr<Job>& job) {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = std::find(m_jobs.begin(), m_jobs.end(), job);
        if (it != m_jobs.end())
            m_jobs.erase(it);
    }

private:
    [[noreturn]] void run() {
        // Drawing gives way to an encoder that wants the same processors.
        kvr::nodekit::lowerCallingThreadPriority(kvr::nodekit::kPixelWorkNice);
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> guard(m_lock);
                m_wake.wait(guard, [&] { return !m_jobs.empty(); });
                job = m_jobs.front();
            }
            job->work();
            retire(job);  // no chunk left
        }
    }

    std::mutex m_lock;  // guards m_threads, m_jobs
    std::condition_variable m_wake;
    std::vector<std::thread> m_threads;
    std::deque<std::shared_ptr<Job>> m_jobs;
};

}  // namespace

void setRenderThreads(int count) { g_threads = std::clamp(count, 0, 64); }

int renderThreads() {
    int n = g_threads.load();
    return n > 0 ? n : defaultThreads();
}

void forEachSlice(int lines, const std::function<void(int, int)>& fn) {
    const int threads = std::min(renderThreads(), std::max(1, lines / 16));
    if (threads <= 1) {
        fn(0, lines);
        return;
    }
    auto job = std::make_shared<Job>();
    job->lines = lines;
    job->chunk = std::max(4, lines / (threads * 8));
    job->fn = &fn;
    Pool& pool = Pool::instance();
    pool.post(job, threads - 1);
    job->work();
    pool.retire(job);
    std::unique_lock<std::mutex> guard(job->lock);
    job->finished.wait(guard, [&] { return job->done == job->lines; });
    if (job->failure)
        std::rethrow_exception(job->failure);
}

void forEachBand(int lines, const LinesPainted* painted, uint8_t* frame, size_t stride,
                 const std::function<void(int, int, const BandLines&)>& fn) {
    if (!painted) {
        forEachSlice(lines, [&](int first, int end) {
            fn(first, end, BandLines(frame + size_t(first) * stride, first, stride));
        });
        return;
    }
    forEachSlice((lines + 1) / 2, [&](int first, int end) {
        // Pairs of lines kept together, as yuv420p's chroma takes them. Left uninitialised:
        // fn writes every byte of a band's lines before it is told of.
        const std::unique_ptr<uint8_t[]> own(new uint8_t[size_t(kToldBand) * stride]);
        for (int from = first * 2, to = std::min(end * 2, lines); from < to; from += kToldBand) {
            const int until = std::min(from + kToldBand, to);
            fn(from, until, BandLines(own.get(), from, stride));
            (*painted)(from, until, own.get());
        }
    });
}

}  // namespace quorvane
