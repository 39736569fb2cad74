// win32ui/common_controls.cpp: the tool-tip control, which records its tools
// and their texts on the window and shows nothing.
#include <memory>

#include "control_classes.h"
#include "win32ui_list_view.h"
#include "win32ui_test.h"
#include "window_table.h"

namespace win32ui {
namespace {

/// Lives in the control's GWLP_USERDATA from WM_NCCREATE to WM_NCDESTROY.
struct SToolTipRecord {
    test::SToolTipState state;
};

SToolTipRecord* recordOf(HWND window) {
    return reinterpret_cast<SToolTipRecord*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The answer points into the tools vector, so it holds only until the next push_back or erase.
// When one window was added twice, the first entry is found, and updates and deletions reach that
// one.
test::SToolTipTool* findTool(SToolTipRecord& record, HWND tool) {
    for (test::SToolTipTool& entry : record.state.tools)
        if (entry.tool == tool)
            return &entry;
    return nullptr;
}

/// The tool's window: uId for TTF_IDISHWND, else the hwnd field.
HWND toolWindowOf(const TOOLINFOW& info) {
    return (info.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info.uId) : info.hwnd;
}

LRESULT toolTipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // The window owns the record through this raw pointer until WM_NCDESTROY deletes it.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new SToolTipRecord));
        return DefWindowProcW(window, message, wParam, lParam);
    }
    SToolTipRecord* record = recordOf(window);
    if (message == WM_NCDESTROY) {
        // The slot is cleared before the delete, so a later recordOf answers null instead of a
        // dangling pointer.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete record;
        return 0;
    }
    // There is no record before WM_NCCREATE and none after WM_NCDESTROY; such messages get the
    // default handling.
    if (!record)
        return DefWindowProcW(window, message, wParam, lParam);
    // For messages such as TTM_SETMAXTIPWIDTH lParam is a plain number, so info may be
    // dereferenced only in the cases that take a TOOLINFOW, after their null and cbSize tests.
    const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
    switch (message) {
    case TTM_ACTIVATE:
        record->state.active = wParam != 0;
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        int previous = record->state.maxTipWidth;
        record->state.maxTipWidth = int(lParam);
        return previous;
    }
    case TTM_ADDTOOLW:
        if (!info || info->cbSize < sizeof(TOOLINFOW))
            return FALSE;
        // Nothing looks for an existing entry, so each add appends one; a null text is recorded as
        // an empty one.
        record->state.tools.push_back({toolWindowOf(*info), info->lpszText ? info->lpszText : L""});
        return TRUE;
    case TTM_UPDATETIPTEXTW:
        if (info && info->cbSize >= sizeof(TOOLINFOW))
            if (test::SToolTipTool* tool = findTool(*record, toolWindowOf(*info)))
                tool->text = info->lpszText ? info->lpszText : L"";
        return 0;
    case TTM_DELTOOLW:
        // Subtracting data() from the found pointer gives the entry's index, which begin() then
        // turns into an iterator: the third tool gives 2.
        if (info && info->cbSize >= sizeof(TOOLINFOW))
            if (test::SToolTipTool* tool = findTool(*record, toolWindowOf(*info)))
                record->state.tools.erase(record->state.tools.begin() +
                                          (tool - record->state.tools.data()));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    // The size must match exactly here, while the tool-tip messages also accept a larger cbSize.
    if (!controls || controls->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (controls->dwICC & ICC_TAB_CLASSES) {
        WNDCLASSEXW toolTipClass;
        toolTipClass.lpfnWndProc = toolTipProcedure;
        toolTipClass.lpszClassName = TOOLTIPS_CLASSW;
        // Registered once per process; a second registration fails harmlessly.
        RegisterClassExW(&toolTipClass);
        registerTabControlClass();
    }
    if (controls->dwICC & ICC_LISTVIEW_CLASSES)
        registerListViewClasses();
    return TRUE;
}

namespace test {

bool getToolTipState(HWND toolTip, SToolTipState* state) {
    if (!state || !IsWindow(toolTip))
        return false;
    // This test must come before recordOf: another class may keep something else in GWLP_USERDATA.
    // A tool tip whose procedure was replaced by subclassing answers false too.
    if (GetWindowLongPtrW(toolTip, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(toolTipProcedure))
        return false;
    SToolTipRecord* record = recordOf(toolTip);
    if (!record)
        return false;
    *state = record->state;
    return true;
}

}  // namespace test
}  // namespace win32ui
