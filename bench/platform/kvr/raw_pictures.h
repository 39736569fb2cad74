// Raw 1080p yuv420p pictures for the benchmarks: one full-length file made once by ffmpeg,
// and the node type "rawsource" that reads it through the framework's C interface.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "tlm_kvr.h"

namespace kvrbench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kFrameBytes = size_t(kWidth) * kHeight * 3 / 2;

/// A file of frames raw pictures at 25/s (made when missing or of another length).
std::string rawPictureFile(int frames);

/// Picture blocks handed back by the tables that held them, for the next pictures, as a
/// producer keeps its frame buffers. Any thread may hand a block back.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool &) = delete;
    BlockPool &operator=(const BlockPool &) = delete;
    ~BlockPool();
    void *take();
    static void giveBack(void *pool, void *block);

private:
    std::mutex m_lock;  // guards m_free
    std::vector<void *> m_free;
};

/// What "rawsource" nodes read: frames pictures of file, from its start again
/// when the file is shorter, into blocks of a pool. Settings and pool must outlive the
/// context's graphs.
struct RawSourceSettings {
    std::string file;
    int frames = 0;
    BlockPool *blocks = nullptr;
};

/// Registers "rawsource" (output port "rawsource.out") in context.
void registerRawSource(kvr_context context, RawSourceSettings *settings);

}  // namespace kvrbench
