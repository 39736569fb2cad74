// win32ui/drag_drop_loop.cpp: the modal loop of a drag inside this process,
// over the thread's queue and the input state the host or a test feeds.
#include "ole_state.h"
#include "window_table.h"

namespace win32ui {
namespace os = peru::win32::os;

namespace {

// A round at least this often, so that a target under a resting cursor
// hears DragOver, as from OLE's own loop.
constexpr int kRoundMs = 50;
constexpr UINT kLastKeyMessage = 0x109;

struct SDragSnapshot {
    POINT cursor;
    DWORD keyState = 0;
    bool escape = false;
    HWND window = nullptr;
    IDropTarget* target = nullptr;  // one reference taken for the snapshot
};

/// Takes the thread's messages; false when WM_QUIT arrived (posted again).
bool takeMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return false;
        }
        bool input = (message.message >= WM_KEYDOWN && message.message <= kLastKeyMessage) ||
                     (message.message >= WM_MOUSEMOVE && message.message <= WM_XBUTTONDBLCLK);
        if (!input)
            DispatchMessageW(&message);
    }
    return true;
}

SDragSnapshot takeSnapshot(int& escapesSeen) {
    SDragSnapshot snapshot;
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    snapshot.cursor = ui.cursor;
    snapshot.keyState = DWORD(mouseKeyFlags(ui));
    if (ui.keys[VK_MENU] & 0x80)
        snapshot.keyState |= MK_ALT;
    snapshot.escape = ui.escapePresses != escapesSeen;
    escapesSeen = ui.escapePresses;
    for (HWND window = windowUnderPoint(ui, ui.cursor); window;) {
        if (IDropTarget* target = registeredDropTarget(window)) {
            snapshot.window = window;
            snapshot.target = target;
            target->AddRef();
            break;
        }
        auto found = ui.windows.find(window);
        window = found == ui.windows.end() ? nullptr : found->second->parent;
    }
    return snapshot;
}

}  // namespace

HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD allowedEffects, DWORD* effect) {
    if (!data || !source || !effect)
        return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    int escapesSeen = 0;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        escapesSeen = state().escapePresses;
    }
    IDropTarget* current = nullptr;  // one reference held while over it
    DWORD accepted = DROPEFFECT_NONE;
    auto leave = [&] {
        if (current) {
            current->DragLeave();
            current->Release();
            current = nullptr;
        }
    };
    for (;;) {
        bool quit = !takeMessages();
        SDragSnapshot now = takeSnapshot(escapesSeen);
        HRESULT next =
            quit ? DRAGDROP_S_CANCEL : source->QueryContinueDrag(now.escape, now.keyState);
        POINTL screen{now.cursor.x, now.cursor.y};
        if (next == DRAGDROP_S_DROP && current && current == now.target &&
            accepted != DROPEFFECT_NONE) {
            DWORD dropped = allowedEffects;
            if (FAILED(current->Drop(data, now.keyState, screen, &dropped)))
                dropped = DROPEFFECT_NONE;
            current->Release();
            now.target->Release();
            *effect = dropped;
            return DRAGDROP_S_DROP;
        }
        if (next != S_OK) {
            leave();
            if (now.target)
                now.target->Release();
            return DRAGDROP_S_CANCEL;
        }
        DWORD offered = allowedEffects;
        if (now.target != current) {
            leave();
            current = now.target;
            if (current && FAILED(current->DragEnter(data, now.keyState, screen, &offered)))
                offered = DROPEFFECT_NONE;
        } else {
            if (now.target)
                now.target->Release();  // the snapshot's reference: `current` holds one
            if (current && FAILED(current->DragOver(now.keyState, screen, &offered)))
                offered = DROPEFFECT_NONE;
        }
        accepted = current ? offered & allowedEffects : DROPEFFECT_NONE;
        source->GiveFeedback(accepted);
        os::waitForMessage(kRoundMs);
    }
}

}  // namespace win32ui
