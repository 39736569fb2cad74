// quorvane/page_allocator.cpp: the cache of freed pixel blocks. It holds a few blocks and a
// bounded number of bytes, whatever the length of the slideshow; a block serves any later
// one that takes as many huge pages.
#include "platform/moviedisc/core/page_allocator.h"

#include <cstdint>
#include <mutex>
#include <vector>

#include <sys/mman.h>

#include "platform/moviedisc/core/slices.h"

namespace quorvane {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kParallelTouch = size_t(16) << 20;
constexpr size_t kTouchStep = 4096;
constexpr size_t kCachedBlocks = 4;
constexpr size_t kCachedBytes = size_t(160) << 20;

struct Block {
    void* address;
    size_t mapped;  // its size in whole huge pages
};

struct Cache {
    std::mutex lock;  // guards blocks and mapped
    std::vector<Block> blocks;
    size_t mapped = 0;  // of the blocks
};

/// Blocks are mapped in whole huge pages: a fault then brings 2 MiB at once where the
/// kernel allows it, instead of one trap per 4 KiB.
size_t mappedSize(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

void* mapAligned(size_t bytes) {
    const size_t size = mappedSize(bytes);
    void* p = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(p);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        munmap(p, aligned - start);
    if (const size_t tail = start + size + kHugePage - (aligned + size))
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    // The kernel clears fresh pages in the thread that first touches them, slowly on
    // these machines: large blocks are touched by the render threads together.
    if (size >= kParallelTouch) {
        volatile uint8_t* bytes = reinterpret_cast<uint8_t*>(aligned);
        const int pages = int(size / kTouchStep);
        forEachSlice(pages, [&](int first, int end) {
            for (int i = first; i < end; ++i)
                bytes[size_t(i) * kTouchStep] = 0;
        });
    }
    return reinterpret_cast<void*>(aligned);
}

Cache& cache() {
    static Cache* made = new Cache;  // never destroyed: blocks may be given back at exit
    return *made;
}

}  // namespace

size_t pagesTaken(size_t bytes) { return mappedSize(bytes); }

void* takePages(size_t bytes) {
    Cache& c = cache();
    const size_t mapped = mappedSize(bytes);
    {
        std::lock_guard<std::mutex> guard(c.lock);
        // Any block of as many huge pages serves: photos of one camera decoded at
        // neighbouring scales differ in bytes, not in pages.
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            if (c.blocks[i].mapped == mapped) {
                void* address = c.blocks[i].address;
                c.mapped -= mapped;
                c.blocks.erase(c.blocks.begin() + long(i));
                return address;
            }
        }
    }
    return mapAligned(bytes);
}

void givePages(void* block, size_t bytes) {
    Cache& c = cache();
    std::vector<Block> dropped;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        c.blocks.push_back({block, mappedSize(bytes)});
        c.mapped += c.blocks.back().mapped;
        // The oldest blocks go first: sizes in use now are the ones asked for next.
        while (c.blocks.size() > kCachedBlocks || c.mapped > kCachedBytes) {
            dropped.push_back(c.blocks.front());
            c.mapped -= c.blocks.front().mapped;
            c.blocks.erase(c.blocks.begin());
        }
    }
    for (const Block& b : dropped)
        munmap(b.address, b.mapped);
}

}  // namespace quorvane
