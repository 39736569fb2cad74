// win32ui/drop_targets.cpp: drop targets registered per window.
#include <vector>

#include "ole_state.h"
#include "window_table.h"

namespace win32ui {

IDropTarget* registeredDropTarget(HWND window) {
    auto found = ole().dropTargets.find(window);
    return found == ole().dropTargets.end() ? nullptr : found->second;
}

HRESULT RegisterDragDrop(HWND window, IDropTarget* target) {
    if (!target)
        return E_INVALIDARG;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        if (!findOwnWindow(window))
            return DRAGDROP_E_INVALIDHWND;
        if (!ole().dropTargets.emplace(window, target).second)
            return DRAGDROP_E_ALREADYREGISTERED;
    }
    target->AddRef();
    return S_OK;
}

HRESULT RevokeDragDrop(HWND window) {
    IDropTarget* target = nullptr;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        target = registeredDropTarget(window);
        if (!target)
            return DRAGDROP_E_NOTREGISTERED;
        ole().dropTargets.erase(window);
    }
    // Released outside the lock: the target's destructor may call back in.
    target->Release();
    return S_OK;
}

void releaseDropTargetsOfGoneWindows() {
    std::vector<IDropTarget*> gone;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        auto& targets = ole().dropTargets;
        for (auto entry = targets.begin(); entry != targets.end();) {
            if (state().windows.count(entry->first)) {
                ++entry;
            } else {
                gone.push_back(entry->second);
                entry = targets.erase(entry);
            }
        }
    }
    for (IDropTarget* target : gone)
        target->Release();
}

}  // namespace win32ui
