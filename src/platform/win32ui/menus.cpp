// win32ui/menus.cpp: menus as item lists in a handle table (values never
// reused), with the counts a test needs to see each menu destroyed exactly
// once, and TrackPopupMenu over a queue of scripted answers or the host.
#include <deque>
#include <map>
#include <mutex>

#include "win32ui_menus.h"
#include "window_table.h"

namespace win32ui {
namespace {

// One menu's record. Items name their sub-menus by handle, so each sub-menu is a separate entry in
// the table and may be destroyed before, or outlive, the item that opens it.
struct SMenu {
    bool popup = false;
    std::vector<test::SMenuItem> items;
};

struct SMenuTable {
    std::recursive_mutex lock;  // guards everything here
    std::map<HMENU, SMenu> menus;
    uintptr_t nextHandle = 0x3000;
    // Grows by one for each destroy of a handle that is not in the table, whether DestroyMenu was
    // given it or a parent's item led to it.
    int destroyErrors = 0;
    std::map<HWND, int> drawMenuBarCalls;
    // TrackPopupMenu takes one from the front per call; 0 stands for a menu closed without a
    // choice.
    std::deque<UINT> popupAnswers;
    // Asked only when no scripted answer waits. While it is null, such a pop-up ends at once with
    // nothing chosen.
    PopupMenuShower shower = nullptr;
};

SMenuTable& menuTable() {
    // Allocated once and never deleted, so menu calls made while static objects are destroyed at
    // exit still find a live table and mutex.
    static auto* const instance = new SMenuTable;
    return *instance;
}

/// Lock held by the caller.
SMenu* findMenuRecord(SMenuTable& menus, HMENU handle) {
    auto found = menus.menus.find(handle);
    if (found == menus.menus.end()) {
        setLastErrorCode(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    // Map nodes do not move, so the pointer survives the creation of other menus; it dangles once
    // this menu is erased.
    return &found->second;
}

HMENU createMenuRecord(bool popup) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    // The first menu gets 0x3000, the next 0x3001. A stale handle misses in the table instead of
    // reaching a newer menu.
    auto handle = reinterpret_cast<HMENU>(menus.nextHandle++);
    menus.menus[handle].popup = popup;
    return handle;
}

/// Lock held by the caller.
bool destroyMenuRecord(SMenuTable& menus, HMENU handle) {
    auto found = menus.menus.find(handle);
    if (found == menus.menus.end()) {
        ++menus.destroyErrors;
        setLastErrorCode(ERROR_INVALID_MENU_HANDLE);
        std::fprintf(stderr, "win32ui: DestroyMenu: menu %p is not live\n",
                     static_cast<void*>(handle));
        return false;
    }
    // The items are moved out because erase destroys the record, and the record goes before its
    // sub-menus are visited. A handle met again during the recursion is then already gone and
    // counts as an error, which also ends the recursion.
    std::vector<test::SMenuItem> items = std::move(found->second.items);
    menus.menus.erase(found);
    // A sub-menu destroyed on its own while still attached fails here: destroying S and then its
    // parent P leaves destroyErrors at 1, yet the call for P still returns true.
    for (const test::SMenuItem& item : items)
        if (item.subMenu)
            destroyMenuRecord(menus, item.subMenu);
    return true;
}

/// The item at a position or with an id (searching sub-menus); lock held.
test::SMenuItem* findMenuItem(SMenuTable& menus, HMENU handle, UINT item, bool byPosition) {
    SMenu* menu = findMenuRecord(menus, handle);
    if (!menu)
        return nullptr;
    // The pointer leads into the item vector, so it holds only until an item is inserted or
    // removed.
    if (byPosition)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    // Depth first in item order, so the first match wins when an id occurs twice. An item that
    // opens a sub-menu is not matched by its own id; the search goes into its contents instead.
    for (test::SMenuItem& entry : menu->items) {
        if (!entry.subMenu && entry.id == item)
            return &entry;
        if (entry.subMenu)
            if (test::SMenuItem* inner = findMenuItem(menus, entry.subMenu, item, false))
                return inner;
    }
    return nullptr;
}

/// The item an item-info call names, after checking the info's size; lock
/// held by the caller.
test::SMenuItem* itemForInfo(SMenuTable& menus, HMENU menu, UINT item, BOOL byPosition,
                             const MENUITEMINFOW* info) {
    if (!info || info->cbSize != sizeof(MENUITEMINFOW)) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return findMenuItem(menus, menu, item, byPosition);
}

// Shared by DeleteMenu, which also destroys the item's sub-menu, and RemoveMenu, which leaves the
// sub-menu live for the caller to attach elsewhere or destroy. Only positions are served, so
// MF_BYPOSITION is required.
bool removeMenuItem(HMENU handle, UINT position, UINT flags, bool destroySubMenu) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    SMenu* menu = findMenuRecord(menus, handle);
    if (!menu || !(flags & MF_BYPOSITION) || position >= menu->items.size())
        return false;
    // Copied out first, because erasing the item destroys the only copy of the handle held here.
    HMENU subMenu = menu->items[position].subMenu;
    menu->items.erase(menu->items.begin() + position);
    if (destroySubMenu && subMenu)
        destroyMenuRecord(menus, subMenu);
    return true;
}

}  // namespace

HMENU CreateMenu() { return createMenuRecord(false); }

HMENU CreatePopupMenu() { return createMenuRecord(true); }

BOOL DestroyMenu(HMENU menu) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    return destroyMenuRecord(menus, menu) ? TRUE : FALSE;
}

BOOL IsMenu(HMENU menu) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    return menus.menus.count(menu) ? TRUE : FALSE;
}

BOOL InsertMenuW(HMENU handle, UINT position, UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    SMenu* menu = findMenuRecord(menus, handle);
    if (!menu || !(flags & MF_BYPOSITION)) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    test::SMenuItem item;
    if (flags & MF_SEPARATOR) {
        item.type = MFT_SEPARATOR;
    } else {
        item.text = text ? text : L"";
        if (flags & MF_POPUP) {
            item.subMenu = reinterpret_cast<HMENU>(idOrSubMenu);
            // A sub-menu must be live before it is attached. Otherwise nothing is inserted, and
            // the last error is the one findMenuRecord set.
            if (!findMenuRecord(menus, item.subMenu))
                return FALSE;
        } else {
            item.id = UINT(idOrSubMenu);
        }
    }
    // A position past the end appends: with 3 items, 0xFFFFFFFF becomes 3.
    size_t at = std::min<size_t>(position, menu->items.size());
    menu->items.insert(menu->items.begin() + at, item);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return removeMenuItem(menu, position, flags, true) ? TRUE : FALSE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return removeMenuItem(menu, position, flags, false) ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU handle) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    SMenu* menu = findMenuRecord(menus, handle);
    // An empty menu gives 0, so -1 is left to mean an unknown handle.
    return menu ? int(menu->items.size()) : -1;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    test::SMenuItem* entry = itemForInfo(menus, menu, item, byPosition, info);
    if (!entry)
        return FALSE;
    if (info->fMask & MIIM_STATE)
        info->fState = entry->state;
    if (info->fMask & MIIM_ID)
        info->wID = entry->id;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = entry->subMenu;
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
        info->fType = entry->type;
    if (info->fMask & MIIM_BITMAP)
        info->hbmpItem = entry->bitmap;
    // The copy is cut to fit and always terminated, while cch returns the full length without the
    // terminator. For "Open" with cch 3 the buffer gets "Op" and cch becomes 4. A null buffer just
    // asks for the length.
    if (info->fMask & (MIIM_TYPE | MIIM_STRING)) {
        if (info->dwTypeData && info->cch > 0) {
            size_t count = std::min<size_t>(entry->text.size(), info->cch - 1);
            entry->text.copy(info->dwTypeData, count);
            info->dwTypeData[count] = L'\0';
        }
        info->cch = UINT(entry->text.size());
    }
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    test::SMenuItem* entry = itemForInfo(menus, menu, item, byPosition, info);
    if (!entry)
        return FALSE;
    if (info->fMask & MIIM_STATE)
        entry->state = info->fState;
    if (info->fMask & MIIM_ID)
        entry->id = info->wID;
    // Only the handle changes: the menu attached before stays live in the table and needs its own
    // DestroyMenu.
    if (info->fMask & MIIM_SUBMENU)
        entry->subMenu = info->hSubMenu;
    if (info->fMask & MIIM_TYPE) {
        // The old form: the type data replaces the string and the bitmap.
        entry->type = info->fType;
        entry->text = info->dwTypeData ? info->dwTypeData : L"";
        entry->bitmap = nullptr;
    }
    // These run after the old form, so a string or bitmap flag given along with MIIM_TYPE
    // overrides what that branch set.
    if (info->fMask & MIIM_FTYPE)
        entry->type = info->fType;
    if (info->fMask & MIIM_STRING)
        entry->text = info->dwTypeData ? info->dwTypeData : L"";
    if (info->fMask & MIIM_BITMAP)
        entry->bitmap = info->hbmpItem;
    return TRUE;
}

BOOL DrawMenuBar(HWND window) {
    if (!IsWindow(window))
        return FALSE;
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    ++menus.drawMenuBarCalls[window];
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND window, const RECT*) {
    UINT chosen = 0;
    PopupMenuShower shower = nullptr;
    {
        SMenuTable& menus = menuTable();
        std::lock_guard<std::recursive_mutex> locked(menus.lock);
        if (!findMenuRecord(menus, menu) || !IsWindow(window))
            return FALSE;
        if (!menus.popupAnswers.empty()) {
            // With a scripted answer the shower stays null, so the host is not asked even when the
            // answer is 0.
            chosen = menus.popupAnswers.front();
            menus.popupAnswers.pop_front();
        } else {
            shower = menus.shower;
        }
    }
    // The host runs its own menu loop; no lock is held meanwhile.
    if (shower)
        chosen = shower(menu, POINT{x, y}, window);
    // The caller gets the id itself and no WM_COMMAND is posted. Without this flag the id travels
    // through the message queue, and the result only tells whether something was chosen.
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    if (chosen)
        PostMessageW(window, WM_COMMAND, WPARAM(chosen), 0);
    return chosen ? TRUE : FALSE;
}

void setPopupMenuShower(PopupMenuShower shower) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    menus.shower = shower;
}

namespace test {

// Hands out a copy that can be read after the lock is released. Sub-menus appear as handles and
// need a call of their own.
bool getMenuItems(HMENU handle, std::vector<SMenuItem>* items) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    SMenu* menu = findMenuRecord(menus, handle);
    if (!menu || !items)
        return false;
    *items = menu->items;
    return true;
}

int getLiveMenuCount() {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    // Sub-menus count too: a bar with two drop-downs is 3.
    return int(menus.menus.size());
}

int getMenuDestroyErrors() {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    return menus.destroyErrors;
}

int getDrawMenuBarCount(HWND window) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    auto found = menus.drawMenuBarCalls.find(window);
    // Uses find, because operator[] would add an entry for each window asked about.
    return found == menus.drawMenuBarCalls.end() ? 0 : found->second;
}

void queuePopupMenuAnswer(UINT id) {
    SMenuTable& menus = menuTable();
    std::lock_guard<std::recursive_mutex> locked(menus.lock);
    menus.popupAnswers.push_back(id);
}

}  // namespace test
}  // namespace win32ui
