// win32ui/ole_state.h: the records behind Global memory handles, registered
// clipboard formats and drop-target registrations. Guarded by the stand-in's
// one mutex (state().lock).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "win32ui_ole.h"

namespace win32ui {

struct SGlobalBlock {
    std::unique_ptr<uint8_t[]> bytes;  // never moves: locked pointers stay valid
    size_t size = 0;
    int locks = 0;
};

struct SOleState {
    std::unordered_map<uintptr_t, SGlobalBlock> blocks;
    uintptr_t nextBlock = 0x70000;             // values are never reused
    std::map<std::wstring, UINT> formatIds;    // by lower-case name
    std::map<UINT, std::wstring> formatNames;  // as first registered
    UINT nextFormat = 0xC000;
    std::map<HWND, IDropTarget*> dropTargets;  // one reference held each
};

/// The tables; lock held.
SOleState& ole();

/// The block of a live handle, or null with ERROR_INVALID_HANDLE; lock held.
SGlobalBlock* findBlock(const void* memory);

/// The drop target registered for `window`, or null; lock held.
IDropTarget* registeredDropTarget(HWND window);

/// Releases the registrations that windows destroyed without RevokeDragDrop
/// left behind: a test's clean slate.
void releaseDropTargetsOfGoneWindows();

}  // namespace win32ui
