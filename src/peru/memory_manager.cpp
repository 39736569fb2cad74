// peru/memory_manager.cpp: the pool of memory blocks.
#include "peru/memory_manager.h"

#include "peru/cached_memory_block.h"
#include "peru/memory_block.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"

namespace peru {

namespace {

// Hands out memory blocks and keeps released ones in free lists by size class, so that later
// requests of similar size can reuse them. allocate takes a block from the head of its class's
// list or makes a new one; takeBack puts it there again. Each list changes under its class's
// mutex, and an atomic total adds 2^c for a block cached in class c.
constexpr int32_t kDefaultClassCount = 30;

}  // namespace

CMemoryManager::CMemoryManager(int32_t classCount) {
    // Thirty classes are the ceiling: the last, 29, has blocks of 2^30 bytes, and one more would
    // need 2^31, beyond int32_t. With 0 classes each request gets a plain block.
    if (classCount < 0 || classCount > 30)
        throw CInvalidArgError("classCount", "CMemoryManager");
    m_classes.resize(static_cast<size_t>(classCount));
    for (SClass& sizeClass : m_classes)
        sizeClass.lock = createMutex();
}

CMemoryManager::~CMemoryManager() {
    purge();
}

P<IMemoryManager> CMemoryManager::create() {
    return newObject<CMemoryManager>(kDefaultClassCount);
}

// Counts halvings until 1 is left: 100 goes 50, 25, 12, 6, 3, 1, which gives class 6 (64 to 127
// bytes).
int32_t CMemoryManager::sizeClassOf(int32_t size) {
    int32_t sizeClass = 0;
    while ((size >> 1) > 0) {
        size >>= 1;
        ++sizeClass;
    }
    return sizeClass;
}

P<IMemoryBlock> CMemoryManager::allocate(int32_t size) {
    if (size < 0)
        throw CInvalidArgError("size", "allocate", this);
    // A request of 0 bytes has no size class; it gets an empty plain block.
    if (size == 0)
        return makeMemoryBlock(0);
    int32_t c = sizeClassOf(size);
    if (c >= static_cast<int32_t>(m_classes.size()))
        return makeMemoryBlock(size);
    CCachedMemoryBlock* block = nullptr;
    {
        SClass& sizeClass = m_classes[static_cast<size_t>(c)];
        CMutexLocker locker(sizeClass.lock);
        block = sizeClass.head;
        if (block) {
            sizeClass.head = block->m_next;
            block->m_next = nullptr;
            // The block keeps the capacity of its class; size, owner and count are set anew for
            // this request.
            block->m_size = size;
            block->m_owner = this;
            block->m_uses.store(1, std::memory_order_relaxed);
            m_cachedTotal.fetch_sub(uint32_t{1} << c);
        }
    }
    P<IMemoryBlock> result;
    if (block)
        result.attach(block);
    else
        result.attach(new CCachedMemoryBlock(this, size, c));
    return result;
}

void CMemoryManager::takeBack(CCachedMemoryBlock* block) {
    // Keeps the manager alive to the end of the call, even if clearing m_owner drops the last
    // other reference to it.
    P<CMemoryManager> keep(this);
    int32_t c = block->m_sizeClass;
    {
        SClass& sizeClass = m_classes[static_cast<size_t>(c)];
        CMutexLocker locker(sizeClass.lock);
        block->m_next = sizeClass.head;
        sizeClass.head = block;
        block->m_owner = nullptr;
    }
    uint32_t total = m_cachedTotal.fetch_add(uint32_t{1} << c) + (uint32_t{1} << c);
    if (total > m_cacheLimit)
        purge();
}

void CMemoryManager::purge() {
    for (size_t c = 0; c < m_classes.size(); ++c) {
        SClass& sizeClass = m_classes[c];
        CMutexLocker locker(sizeClass.lock);
        uint32_t freed = 0;
        while (CCachedMemoryBlock* block = sizeClass.head) {
            sizeClass.head = block->m_next;
            delete block;
            freed += uint32_t{1} << c;
        }
        m_cachedTotal.fetch_sub(freed);
    }
}

// The lower bound is tested first because sizeClassOf also returns 0 for sizes below 1.
bool CMemoryManager::isPooledSize(int32_t size) const {
    return size >= 1 && sizeClassOf(size) < static_cast<int32_t>(m_classes.size());
}

int CMemoryManager::getCachedSize() {
    return static_cast<int>(m_cachedTotal.load());
}

}  // namespace peru
