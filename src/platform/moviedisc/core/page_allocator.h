// quorvane/page_allocator.h: allocator of pixel memory. Blocks of a megabyte or more come
// straight from mmap and go straight back, so that photos of any number leave no heap
// fragments behind (the C library keeps blocks below its moving mmap threshold, up to
// 32 MiB, in the heap, where a long slideshow's frees do not shrink it).
#pragma once

#include <cstddef>
#include <new>

#include <sys/mman.h>

namespace quorvane {

template <class T> struct PageAllocator {
    using value_type = T;
    static constexpr size_t kMapped = size_t(1) << 20;

    PageAllocator() = default;
    template <class U> PageAllocator(const PageAllocator<U>&) {}

    T* allocate(size_t n) {
        size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            return static_cast<T*>(::operator new(bytes));
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            ::operator delete(p);
        else
            munmap(p, bytes);
    }
    template <class U> bool operator==(const PageAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const PageAllocator<U>&) const { return false; }
};

}  // namespace quorvane
