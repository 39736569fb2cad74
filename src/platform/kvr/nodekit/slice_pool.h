// kvr/nodekit/slice_pool.h: a node's own threads for pixel work on the graph's thread: a
// picture's lines cut into slices, the calling thread taking its share; the helpers give way
// to an encoder that wants their processors.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvr::nodekit {

/// Threads kept for the life of their owner (a node), waiting between pictures. Made by
/// its owner with the number of threads to share the work (the caller counts as one);
/// run is called from one thread at a time (the graph's). Throws nothing but
/// std::system_error when threads cannot be made.
class SlicePool {
public:
    explicit SlicePool(int threads);
    ~SlicePool();
    SlicePool(const SlicePool &) = delete;
    SlicePool &operator=(const SlicePool &) = delete;

    int threads() const { return int(m_workers.size()) + 1; }

    /// Calls work(first, end) for disjoint ranges covering [0, lines), each starting at a
    /// multiple of grain, and returns when all are done. work must not throw.
    void run(int lines, int grain, const std::function<void(int, int)> &work);

private:
    void serve();
    /// Takes slices of the current run until none is left.
    void share(std::unique_lock<std::mutex> &lock);

    std::mutex m_lock;  // guards every member below
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)> *m_work = nullptr;
    int m_lines = 0;
    int m_sliceLines = 0;
    int m_next = 0;     // first line of the next slice to take
    int m_running = 0;  // slices taken and not finished
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};

}  // namespace kvr::nodekit
