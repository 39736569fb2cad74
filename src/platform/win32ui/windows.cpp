// win32ui/windows.cpp: classes, creation and destruction, sending, and the
// default window procedure.
#include <algorithm>
#include <cwchar>

#include "control_classes.h"
#include "gdi_objects.h"
#include "win32ui_button.h"

namespace win32ui {
namespace {

bool isAtom(LPCWSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

// Gives strings and atoms one key type: atom 0xC001 becomes "#49153", which findClass then turns
// back into the registered name.
std::wstring classKey(LPCWSTR name) {
    if (isAtom(name))
        return L"#" + std::to_wstring(reinterpret_cast<uintptr_t>(name));
    return name;
}

// Allocated once and not freed, so it is still there while static objects are destroyed. It has no
// lock of its own; callers hold state().lock.
std::map<std::wstring, ATOM>& atoms() {
    static auto* const table = new std::map<std::wstring, ATOM>;
    return *table;
}

// Sets no error code itself, so callers report a missing class. The shared pointer keeps the class
// record alive even if it is unregistered meanwhile.
std::shared_ptr<const SWindowClass> findClass(LPCWSTR name) {
    if (!name)
        return nullptr;
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    std::wstring key = classKey(name);
    if (isAtom(name)) {
        // Classes are stored by name, so an atom is first translated by searching the atom table
        // for its number.
        for (const auto& entry : atoms())
            if (L"#" + std::to_wstring(entry.second) == key)
                key = entry.first;
    }
    auto found = ui.classes.find(key);
    if (found == ui.classes.end() && !isAtom(name) && registerSystemClass(key))
        found = ui.classes.find(WC_BUTTONW);
    return found == ui.classes.end() ? nullptr : found->second;
}

/// Where CW_USEDEFAULT puts a top-level window.
RECT defaultPlacement(int x, int y, int width, int height, RECT work) {
    RECT rect;
    // A default x decides both coordinates and the given y is ignored: a work area starting at (0,
    // 40) places the window at (32, 72).
    if (x == CW_USEDEFAULT) {
        x = work.left + 32;
        y = work.top + 32;
    }
    if (width == CW_USEDEFAULT) {
        width = (work.right - work.left) * 3 / 4;
        height = (work.bottom - work.top) * 3 / 4;
    }
    rect.left = x;
    rect.top = y;
    rect.right = x + width;
    rect.bottom = y + height;
    return rect;
}

// The caller holds the lock. If the parent's record is already gone, its list of children went
// with it and there is nothing to remove.
void unlinkWindow(SUiState& ui, const SWindow& window) {
    std::vector<HWND>* siblings = &ui.topLevels;
    if (window.parent) {
        auto parent = ui.windows.find(window.parent);
        if (parent == ui.windows.end())
            return;
        siblings = &parent->second->children;
    }
    siblings->erase(std::remove(siblings->begin(), siblings->end(), window.handle),
                    siblings->end());
}

/// Drops every reference of the input state to the window.
void forgetInput(SUiState& ui, HWND handle) {
    // The lock must be held. The thread's focus entry stays in the map with a null window.
    for (auto& entry : ui.focus)
        if (entry.second == handle)
            entry.second = nullptr;
    if (ui.capture == handle)
        ui.capture = nullptr;
    if (ui.foreground == handle)
        ui.foreground = nullptr;
    if (ui.mouseLeaveTracked == handle)
        ui.mouseLeaveTracked = nullptr;
    if (ui.lastMouseTarget == handle)
        ui.lastMouseTarget = nullptr;
    if (ui.lastPressWindow == handle)
        ui.lastPressWindow = nullptr;
}

// Tears down one window with everything it owns or contains. Owned windows go first, then
// WM_DESTROY reaches the window before its children are destroyed, and WM_NCDESTROY follows once
// they are gone. Procedures run with the lock released, so each step looks at the table afresh.
void destroyTree(HWND handle) {
    PWindow window = findWindow(handle);
    // The flag stops a second teardown when a procedure calls DestroyWindow on the same window
    // while handling WM_DESTROY.
    if (!window || window->destroying)
        return;
    std::vector<HWND> owned;
    {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        window->destroying = true;
        window->style &= ~WS_VISIBLE;
        // The handles are collected first, because destroying an owned window removes it from
        // topLevels and would upset this loop.
        for (HWND top : ui.topLevels) {
            auto found = ui.windows.find(top);
            if (found != ui.windows.end() && found->second->owner == handle)
                owned.push_back(top);
        }
    }
    notifyHost(handle, EHostChange::visibility);
    for (HWND ownedWindow : owned)
        destroyTree(ownedWindow);
    callProcedure(handle, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        // Copied after WM_DESTROY, since its handler may have added or destroyed children. A
        // handle that vanishes during the loop is skipped by the lookup in destroyTree.
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        children = window->children;
    }
    for (HWND child : children)
        destroyTree(child);
    // The record is still in the table here, so the procedure can read its user data one last time
    // through the handle.
    callProcedure(handle, WM_NCDESTROY, 0, 0);
    // Must precede the erase, while the handle still has a record. Unlike other changes, this one
    // is reported for child windows too.
    notifyHost(handle, EHostChange::destroyed);
    {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        unlinkWindow(ui, *window);
        forgetInput(ui, handle);
        ui.windows.erase(handle);
    }
    // The queue was given a raw pointer to the record in CreateWindowExW. The local `window` keeps
    // the record alive until this call has returned, although the table has dropped it.
    peru::win32::os::destroyWindow(handle);
}

// Children have no surface of their own, so the fill goes into the surface of the top-level
// window. False means that nothing was painted.
bool fillWithClassBrush(SWindow& window) {
    HWND top = topLevelOf(window.handle);
    PWindow topWindow = findWindow(top);
    if (!topWindow)
        return false;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // A solid brush or COLOR_* + 1, a system colour.
    COLORREF colour;
    if (!brushColour(window.windowClass->background, colour))
        return false;
    uint32_t bgra = toPixelColour(colour);
    POINT origin = clientOriginOnScreen(window);
    POINT topOrigin = clientOriginOnScreen(*topWindow);
    RECT client = clientRectInWindow(window);
    // Screen positions become surface positions, clipped to the surface. With the top-level client
    // origin at (100, 40) and this one at (110, 60), a 50 by 30 client area fills columns 10 to 59
    // and rows 20 to 49.
    int left = std::max<LONG>(0, origin.x - topOrigin.x);
    int top_ = std::max<LONG>(0, origin.y - topOrigin.y);
    int right = std::min<LONG>(topWindow->surfaceSize.cx,
                               origin.x - topOrigin.x + (client.right - client.left));
    int bottom = std::min<LONG>(topWindow->surfaceSize.cy,
                                origin.y - topOrigin.y + (client.bottom - client.top));
    // Rows lie one after another: in a surface 200 pixels wide, row 20 and column 10 is element
    // 4010. The clamp to 0 keeps a fully clipped row from giving a negative count.
    for (int y = top_; y < bottom; ++y)
        std::fill_n(topWindow->surface.begin() + y * topWindow->surfaceSize.cx + left,
                    std::max(0, right - left), bgra);
    return true;
}

}  // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
    return guarded<ATOM>(0, "RegisterClassExW", [&]() -> ATOM {
        // A class has to be registered under a string; an atom is accepted only for looking one
        // up.
        if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXW) ||
            !windowClass->lpszClassName || isAtom(windowClass->lpszClassName)) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return 0;
        }
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        std::wstring name = windowClass->lpszClassName;
        if (ui.classes.count(name)) {
            setLastErrorCode(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
        auto record = std::make_shared<SWindowClass>();
        record->name = name;
        record->style = windowClass->style;
        record->procedure = windowClass->lpfnWndProc;
        record->background = windowClass->hbrBackground;
        record->cursor = windowClass->hCursor;
        record->icon = windowClass->hIcon;
        record->smallIcon = windowClass->hIconSm;
        ui.classes[name] = record;
        // The subscript adds the name before size() is read, so the first atom is 0xC001. A name
        // registered again after UnregisterClassW keeps its earlier atom.
        ATOM& atom = atoms()[name];
        if (atom == 0)
            atom = ATOM(0xC000 + atoms().size());
        return atom;
    });
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    return guarded<BOOL>(FALSE, "UnregisterClassW", [&]() -> BOOL {
        std::shared_ptr<const SWindowClass> found = findClass(className);
        if (!found) {
            setLastErrorCode(ERROR_CANNOT_FIND_WND_CLASS);
            return FALSE;
        }
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // Existing windows share ownership of the record and hold their own procedure pointer, so
        // they go on working.
        state().classes.erase(found->name);
        return TRUE;
    });
}

HINSTANCE GetModuleHandleW(LPCWSTR) {
    // One program module; the value only has to be non-null and stable.
    return reinterpret_cast<HINSTANCE>(uintptr_t(0x400000));
}

// Builds the record, enters it in the table, tells the host, and only then sends WM_NCCREATE,
// WM_CREATE, WM_SIZE and WM_MOVE and shows the window. Any of these procedures may destroy the
// window, which is why the handle is checked again before it is returned.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* param) {
    return guarded<HWND>(nullptr, "CreateWindowExW", [&]() -> HWND {
        std::shared_ptr<const SWindowClass> windowClass = findClass(className);
        if (!windowClass) {
            setLastErrorCode(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        // The desktop has no record, so as a parent it simply means a top-level window.
        if (parent == desktopHandle())
            parent = nullptr;
        if (parent && !findOwnWindow(parent))
            return nullptr;
        bool child = (style & WS_CHILD) != 0;
        if (child && !parent) {
            setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        auto window = std::make_shared<SWindow>();
        window->thread = std::this_thread::get_id();
        window->threadId = GetCurrentThreadId();
        window->windowClass = windowClass;
        window->procedure = windowClass->procedure;
        // The window starts hidden and normal; ShowWindow applies these three bits at the end.
        // CREATESTRUCTW still carries the style as requested.
        window->style = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
        window->exStyle = exStyle;
        if (child) {
            window->parent = parent;
            // For a child the menu argument is its identifier, read back through GWLP_ID.
            window->id = reinterpret_cast<LONG_PTR>(menu);
            // A default position counts as 0 for a child and a negative size as 0, so x 10 with
            // width -5 gives left and right 10.
            window->rect = RECT{x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y,
                                (x == CW_USEDEFAULT ? 0 : x) + std::max(0, width),
                                (y == CW_USEDEFAULT ? 0 : y) + std::max(0, height)};
        } else {
            // An owner is a top-level window: when a child is passed as parent, the window that
            // holds it becomes the owner.
            window->owner = parent ? topLevelOf(parent) : nullptr;
            window->menu = menu;
            RECT work;
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            window->rect = defaultPlacement(x, y, std::max(0, width), std::max(0, height), work);
        }
        window->normalRect = window->rect;
        window->handle = peru::win32::os::createWindow(window.get());
        HWND handle = window->handle;
        {
            SUiState& ui = state();
            std::lock_guard<std::recursive_mutex> locked(ui.lock);
            // callProcedure finds the procedure through this table, so the entry must exist before
            // the first message.
            ui.windows[handle] = window;
            std::vector<HWND>& siblings = child ? ui.windows[parent]->children : ui.topLevels;
            // The front of the list is the top of the Z-order, so a new window starts above its
            // siblings.
            siblings.insert(siblings.begin(), handle);
            fitSurface(*window);
        }
        // Lives on this stack frame; a procedure must copy what it needs before it returns from
        // the creation messages.
        CREATESTRUCTW create;
        create.lpCreateParams = param;
        create.hInstance = instance;
        create.hMenu = menu;
        create.hwndParent = parent;
        create.x = window->rect.left;
        create.y = window->rect.top;
        create.cx = window->rect.right - window->rect.left;
        create.cy = window->rect.bottom - window->rect.top;
        create.style = LONG(style);
        create.lpszName = windowName;
        create.lpszClass = className;
        create.dwExStyle = exStyle;
        notifyHost(handle, EHostChange::created);
        LPARAM createParam = reinterpret_cast<LPARAM>(&create);
        // If WM_NCCREATE answers 0, WM_CREATE is not sent, yet destroyTree still sends WM_DESTROY
        // and WM_NCDESTROY. An exception in a procedure counts as the answer 0, so it cancels
        // creation in WM_NCCREATE but not in WM_CREATE.
        if (!callProcedure(handle, WM_NCCREATE, 0, createParam) ||
            callProcedure(handle, WM_CREATE, 0, createParam) == -1) {
            destroyTree(handle);
            return nullptr;
        }
        if (!IsWindow(handle))
            return nullptr;  // destroyed by its own creation messages
        RECT client;
        GetClientRect(handle, &client);
        callProcedure(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        POINT origin{0, 0};
        ClientToScreen(handle, &origin);
        if (child)
            ScreenToClient(parent, &origin);
        // Each coordinate is packed into 16 bits: -5 travels as 0xFFFB, so the receiver has to
        // read the halves as signed. A child's position is relative to its parent's client area.
        callProcedure(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
        // One state is applied: maximised wins over minimised, and either shows the window even
        // without WS_VISIBLE.
        if (style & WS_MAXIMIZE)
            ShowWindow(handle, SW_SHOWMAXIMIZED);
        else if (style & WS_MINIMIZE)
            ShowWindow(handle, SW_SHOWMINIMIZED);
        else if (style & WS_VISIBLE)
            ShowWindow(handle, SW_SHOW);
        return IsWindow(handle) ? handle : nullptr;
    });
}

BOOL DestroyWindow(HWND handle) {
    return guarded<BOOL>(FALSE, "DestroyWindow", [&]() -> BOOL {
        // Fails on another thread, because the teardown calls the window's procedure directly.
        PWindow window = findOwnWindow(handle);
        if (!window || window->destroying)
            return FALSE;
        destroyTree(handle);
        return TRUE;
    });
}

BOOL IsWindow(HWND handle) {
    // True here does not promise a record: findWindow still fails for the desktop.
    if (handle == desktopHandle())
        return TRUE;
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    return ui.windows.count(handle) ? TRUE : FALSE;
}

// Calls the procedure at once, without the queue. An answer of 0 may also mean that the window is
// unknown or belongs to another thread.
LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded<LRESULT>(0, "SendMessageW", [&]() -> LRESULT {
        if (!findOwnWindow(handle))
            return 0;
        return callProcedure(handle, message, wParam, lParam);
    });
}

// Lets a subclassing procedure pass a message to the one it replaced. The handle is not looked up
// here, and a null procedure answers 0 rather than going to DefWindowProcW.
LRESULT CallWindowProcW(WNDPROC procedure, HWND handle, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    if (!procedure)
        return 0;
    return guarded<LRESULT>(0, "window procedure",
                            [&] { return procedure(handle, message, wParam, lParam); });
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded<LRESULT>(0, "DefWindowProcW", [&]() -> LRESULT {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        switch (message) {
        case WM_NCCREATE: {
            auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            if (create && create->lpszName) {
                {
                    std::lock_guard<std::recursive_mutex> locked(state().lock);
                    window->text = create->lpszName;
                }
                notifyHost(handle, EHostChange::text);
            }
            // CreateWindowExW gives up on 0, so a procedure that handles WM_NCCREATE itself must
            // also answer non-zero.
            return TRUE;
        }
        // A procedure that wants to keep its window open must handle WM_CLOSE and not pass it on.
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        case WM_ERASEBKGND:
            if (!window->windowClass->background)
                return 0;
            return fillWithClassBrush(*window) ? 1 : 0;
        case WM_SETTEXT: {
            {
                std::lock_guard<std::recursive_mutex> locked(state().lock);
                auto text = reinterpret_cast<LPCWSTR>(lParam);
                window->text = text ? text : L"";
            }
            notifyHost(handle, EHostChange::text);
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buffer = reinterpret_cast<LPWSTR>(lParam);
            if (!buffer || wParam == 0)
                return 0;
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            // One place is kept for the terminator; wParam is at least 1 here, so the subtraction
            // cannot wrap.
            size_t count = std::min<size_t>(window->text.size(), wParam - 1);
            std::wmemcpy(buffer, window->text.data(), count);
            buffer[count] = L'\0';
            return LRESULT(count);
        }
        case WM_GETTEXTLENGTH: {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            return LRESULT(window->text.size());
        }
        case WM_SETFONT:
            {
                std::lock_guard<std::recursive_mutex> locked(state().lock);
                window->font = reinterpret_cast<HFONT>(wParam);
            }
            // The low word of lParam says whether to redraw at once.
            if (LOWORD(uintptr_t(lParam)))
                InvalidateRect(handle, nullptr, TRUE);
            return 0;
        case WM_GETFONT: {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            return reinterpret_cast<LRESULT>(window->font);
        }
        // WM_SIZE and WM_MOVE come from here, so a procedure that keeps this message to itself
        // does not get them for that change.
        case WM_WINDOWPOSCHANGED: {
            auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!position)
                return 0;
            if (!(position->flags & SWP_NOSIZE)) {
                RECT client;
                GetClientRect(handle, &client);
                WPARAM kind = IsZoomed(handle)   ? SIZE_MAXIMIZED
                              : IsIconic(handle) ? SIZE_MINIMIZED
                                                 : SIZE_RESTORED;
                SendMessageW(handle, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
            }
            if (!(position->flags & SWP_NOMOVE)) {
                POINT origin{0, 0};
                ClientToScreen(handle, &origin);
                // GetParent can also give the owner of a top-level window, whose position must
                // stay in screen coordinates; hence the style test.
                if (HWND parent = GetParent(handle); parent && (window->style & WS_CHILD))
                    ScreenToClient(parent, &origin);
                SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
            }
            return 0;
        }
        case WM_SYSCOMMAND:
            // The low four bits of the command are reserved for the system and masked off: 0xF012
            // still counts as SC_MOVE, 0xF010.
            if ((wParam & 0xFFF0) == SC_MOVE)
                notifyHost(handle, EHostChange::systemMove);
            else if ((wParam & 0xFFF0) == SC_CLOSE)
                SendMessageW(handle, WM_CLOSE, 0, 0);
            return 0;
        case WM_SETICON: {
            HICON previous;
            {
                std::lock_guard<std::recursive_mutex> locked(state().lock);
                // Any kind other than ICON_BIG uses the small slot. The previous icon is handed
                // back and not destroyed.
                HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
                previous = slot;
                slot = reinterpret_cast<HICON>(lParam);
            }
            notifyHost(handle, EHostChange::icon);
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_PAINT:
            // Marks the window as painted though nothing is drawn; otherwise the update area would
            // remain and ask for painting again.
            ValidateRect(handle, nullptr);
            return 0;
        default:
            return 0;
        }
    });
}

}  // namespace win32ui
