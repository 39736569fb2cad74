// quorvane/page_allocator.h: allocator of pixel memory. Blocks of a megabyte or more come
// straight from mmap, so that photos of any number leave no heap fragments behind (the C
// library keeps blocks below its moving mmap threshold, up to 32 MiB, in the heap, where a
// long slideshow's frees do not shrink it). Freed blocks wait in a small process-wide cache
// for the next block of their size in huge pages: on these machines first touching fresh
// pages costs more than decoding into them, and a slideshow's pictures and frames come in
// few sizes.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace quorvane {

/// A mapped block of at least bytes, from the cache when one of as many huge pages waits
/// there.
void* takePages(size_t bytes);
/// The memory a block of bytes from takePages occupies: it is mapped in whole huge pages.
size_t pagesTaken(size_t bytes);
/// Gives a block from takePages back (to the cache, or to the system when it is full).
void givePages(void* block, size_t bytes);

template <class T> struct PageAllocator {
    using value_type = T;
    static constexpr size_t kMapped = size_t(1) << 20;

    PageAllocator() = default;
    template <class U> PageAllocator(const PageAllocator<U>&) {}

    T* allocate(size_t n) {
        size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(takePages(bytes));
    }
    void deallocate(T* p, size_t n) {
        size_t bytes = n * sizeof(T);
        if (bytes < kMapped)
            ::operator delete(p);
        else
            givePages(p, bytes);
    }
    /// Elements start undefined (no zeroing): every user writes its pixels before reading
    /// them, and fresh pages come zeroed from the kernel anyway.
    template <class U> void construct(U* p) { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U> bool operator==(const PageAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const PageAllocator<U>&) const { return false; }
};

}  // namespace quorvane
