// moviedisc/allocation_count.cpp: the replaced global allocation functions.
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> g_allocations{0};  // the benchmark's only global: it counts operator new

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace nodebench {

int64_t allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace nodebench
