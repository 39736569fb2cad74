// kvr/core/value.cpp: scalar values and data blocks.
#include "platform/kvr/core/value.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace kvr {

Ref<Value> Value::clone() { return Ref<Value>::share(this); }

namespace {

void freeAligned(void *, void *data) { std::free(data); }

/// Picture-sized blocks go back here instead of to the system: a graph makes one per
/// picture and stage, and fresh pages cost far more to touch than warm ones (a 1080p
/// frame's block took longer to zero than to fill with the scaled picture). From the C
/// library's first mapping limit up: its larger blocks come as fresh pages until it has
/// seen some go, so a DVD picture (608 KB) took fresh pages again and again in a new process.
constexpr size_t kRecycledMin = size_t(128) << 10;
constexpr size_t kRecycledBytes = size_t(64) << 20;

class Recycler {
public:
    /// A kept block of exactly `size` bytes (contents undefined), or null.
    void *take(size_t size) {
        std::lock_guard<std::mutex> guard(m_lock);
        for (size_t i = m_kept.size(); i-- > 0;) {
            if (m_kept[i].first != size)
                continue;
            void *data = m_kept[i].second;
            m_kept.erase(m_kept.begin() + std::ptrdiff_t(i));
            m_bytes -= size;
            return data;
        }
        return nullptr;
    }
    /// Keeps the block, dropping the oldest kept ones beyond the limit.
    void give(size_t size, void *data) {
        std::vector<void *> dropped;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (size > kRecycledBytes) {
                dropped.push_back(data);
            } else {
                while (m_bytes + size > kRecycledBytes) {
                    m_bytes -= m_kept.front().first;
                    dropped.push_back(m_kept.front().second);
                    m_kept.erase(m_kept.begin());
                }
                m_kept.emplace_back(size, data);
                m_bytes += size;
            }
        }
        for (void *block : dropped)
            std::free(block);
    }

private:
    std::mutex m_lock;  // guards m_kept and m_bytes
    std::vector<std::pair<size_t, void *>> m_kept;
    size_t m_bytes = 0;
};

/// Never destroyed: blocks may still be dropped while the process exits.
Recycler &recycler() {
    static Recycler *instance = new Recycler;
    return *instance;
}

void giveBack(void *size, void *data) { recycler().give(reinterpret_cast<uintptr_t>(size), data); }

}  // namespace

std::shared_ptr<DataBlock> DataBlock::allocateForOverwrite(size_t size) {
    const size_t rounded = size ? (size + 63) / 64 * 64 : 64;
    const bool recycled = rounded >= kRecycledMin;
    void *p = recycled ? recycler().take(rounded) : nullptr;
    if (!p)
        p = std::aligned_alloc(64, rounded);
    if (!p)
        throw std::bad_alloc();
    if (recycled)
        return std::make_shared<DataBlock>(p, size, &giveBack,
                                           reinterpret_cast<void *>(uintptr_t(rounded)));
    return std::make_shared<DataBlock>(p, size, &freeAligned, nullptr);
}

std::shared_ptr<DataBlock> DataBlock::allocate(size_t size) {
    std::shared_ptr<DataBlock> block = allocateForOverwrite(size);
    std::memset(block->data(), 0, size ? (size + 63) / 64 * 64 : 64);
    return block;
}

DataBlock::~DataBlock() {
    if (m_free)
        m_free(m_opaque, m_data);
}

}  // namespace kvr
