// win32ui/image_lists.cpp: image lists as tables of icon handles, with the
// counts that let tests check each list is destroyed exactly once, and the
// property sheet probe of the common controls' text mode.
#include <atomic>
#include <map>
#include <mutex>

#include "win32ui_list_view.h"
#include "window_table.h"

namespace win32ui {
namespace {

struct SImageList {
    int width = 0;
    int height = 0;
    // An icon's index is its position here. The handles are borrowed: erasing a list drops them
    // without destroying the icons.
    std::vector<HICON> icons;
};

struct SImageListTable {
    // A plain mutex, not a recursive one, so a function that holds it must not call another
    // function of this file that locks it.
    std::mutex lock;  // guards everything here
    std::map<HIMAGELIST, SImageList> lists;
    // Because numbers only count up, a stale handle misses in the map instead of reaching a newer
    // list.
    uintptr_t nextHandle = 0x1000;  // never reused
    int destroyErrors = 0;
};

SImageListTable& imageListTable() {
    // Deliberately not deleted, so that lists can still be destroyed while other static objects go
    // away.
    static auto* const instance = new SImageListTable;
    return *instance;
}

// Atomic because CreatePropertySheetPageW reads it without the table's lock.
std::atomic<bool> g_propertySheetFails{false};

}  // namespace

HIMAGELIST ImageList_Create(int width, int height, UINT, int, int) {
    // Zero sizes are accepted; only negative ones fail.
    if (width < 0 || height < 0) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    auto handle = reinterpret_cast<HIMAGELIST>(images.nextHandle++);
    images.lists[handle] = SImageList{width, height, {}};
    return handle;
}

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    auto found = images.lists.find(list);
    if (found == images.lists.end() || !icon)
        return -1;
    std::vector<HICON>& icons = found->second.icons;
    // With two icons in the list, index -1 appends and returns 2, index 1 replaces the second and
    // returns 1, and index 2 is out of range and returns -1.
    if (index == -1) {
        icons.push_back(icon);
        return int(icons.size()) - 1;
    }
    // The sign is tested before the conversion to size_t, which would turn a negative index into a
    // huge one.
    if (index < 0 || size_t(index) >= icons.size())
        return -1;
    icons[size_t(index)] = icon;
    return index;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    auto found = images.lists.find(list);
    // An unknown list and an empty one both give 0.
    return found == images.lists.end() ? 0 : int(found->second.icons.size());
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    // Null leaves early and is not counted as a destroy error.
    if (!list)
        return FALSE;
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    // The erase count settles lookup and removal in one step, so a second destroy of the same list
    // lands here and is counted.
    if (images.lists.erase(list) == 0) {
        ++images.destroyErrors;
        std::fprintf(stderr, "win32ui: ImageList_Destroy: list %p is not live\n",
                     static_cast<void*>(list));
        return FALSE;
    }
    return TRUE;
}

HPROPSHEETPAGE CreatePropertySheetPageW(const PROPSHEETPAGEW* page) {
    if (!page || g_propertySheetFails)
        return nullptr;
    // A page nobody shows; only its handle matters to the probe.
    static std::atomic<uintptr_t> next{0x2000};
    // The atomic increment gives concurrent callers different handles without a lock.
    return reinterpret_cast<HPROPSHEETPAGE>(next++);
}

// No page is recorded, so every non-null handle succeeds, even twice.
BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page) { return page ? TRUE : FALSE; }

namespace test {

// Copies under the lock, so the caller's vector stays as it was when the list is later changed or
// destroyed. On false the vector is not touched.
bool getImageListIcons(HIMAGELIST list, std::vector<HICON>* icons) {
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    auto found = images.lists.find(list);
    if (found == images.lists.end() || !icons)
        return false;
    *icons = found->second.icons;
    return true;
}

int getLiveImageListCount() {
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    return int(images.lists.size());
}

int getImageListDestroyErrors() {
    SImageListTable& images = imageListTable();
    std::lock_guard<std::mutex> locked(images.lock);
    return images.destroyErrors;
}

// Stays in force until it is set again, so a test that turns it on has to turn it off.
void setPropertySheetPageFails(bool fails) { g_propertySheetFails = fails; }

}  // namespace test
}  // namespace win32ui
