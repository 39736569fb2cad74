// win32ui/global_memory.cpp: Global memory blocks in a handle table, and the
// release of storage media.
#include "ole_state.h"

#include <new>

#include "win32ui_gdi.h"
#include "window_table.h"

namespace win32ui {

// The pointer is set up once, on first use. The block table and handle counter behind it have no
// lock of their own, so the callers here take state().lock first.
SOleState& ole() {
    // Never freed, like the window table: global objects may free blocks
    // after static data is gone.
    static SOleState* const instance = new SOleState;
    return *instance;
}

// Call with state().lock held, and drop the result before unlocking, since GlobalFree may erase
// the entry. A miss has already set the last error, so callers just return.
SGlobalBlock* findBlock(const void* memory) {
    auto found = ole().blocks.find(reinterpret_cast<uintptr_t>(memory));
    if (found == ole().blocks.end()) {
        setLastErrorCode(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &found->second;
}

HGLOBAL GlobalAlloc(UINT /*flags*/, SIZE_T bytes) {
    return guarded<HGLOBAL>(nullptr, "GlobalAlloc", [&]() -> HGLOBAL {
        // The memory is obtained before the lock is taken, so a large allocation does not hold up
        // other threads.
        SGlobalBlock block;
        // One byte at least, so that an empty block still locks to a pointer.
        block.bytes.reset(new (std::nothrow) uint8_t[bytes ? bytes : 1]());
        if (!block.bytes) {
            setLastErrorCode(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        block.size = bytes;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // The handle is a counter value, not an address, so a pointer from GlobalLock cannot stand
        // in for it.
        uintptr_t handle = ole().nextBlock++;
        ole().blocks.emplace(handle, std::move(block));
        return reinterpret_cast<HGLOBAL>(handle);
    });
}

void* GlobalLock(HGLOBAL memory) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SGlobalBlock* block = findBlock(memory);
    if (!block)
        return nullptr;
    ++block->locks;
    return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SGlobalBlock* block = findBlock(memory);
    if (!block)
        return FALSE;
    if (block->locks == 0) {
        setLastErrorCode(ERROR_NOT_LOCKED);
        return FALSE;
    }
    // After two locks, the first unlock goes from 2 to 1 and returns TRUE. The second reaches 0
    // and returns FALSE with ERROR_SUCCESS, and a third returns FALSE with ERROR_NOT_LOCKED.
    if (--block->locks > 0)
        return TRUE;
    setLastErrorCode(ERROR_SUCCESS);
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SGlobalBlock* block = findBlock(memory);
    // Zero means an empty block or an unknown handle; only the latter sets an error.
    return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Success is null here, and a handle that is not in the table comes back unchanged.
    if (!findBlock(memory))
        return memory;
    ole().blocks.erase(reinterpret_cast<uintptr_t>(memory));
    return nullptr;
}

void ReleaseStgMedium(STGMEDIUM* medium) {
    if (!medium)
        return;
    // A release object takes precedence: hGlobal is then left to it and not freed here.
    if (medium->pUnkForRelease)
        medium->pUnkForRelease->Release();
    else if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal)
        GlobalFree(medium->hGlobal);
    *medium = STGMEDIUM{};
}

}  // namespace win32ui
