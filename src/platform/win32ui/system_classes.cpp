// win32ui/system_classes.cpp: the built-in control classes, found by name
// in any case without registering, and what their procedures share.
#include <cwctype>
#include <vector>

#include "control_support.h"
#include "value_controls.h"
#include "win32ui_list_view.h"
#include "win32ui_tab_control.h"

namespace win32ui {
namespace {

// Builds the class record, which becomes const on return, so windows of a class can share it
// without one changing it for the others.
std::shared_ptr<const SWindowClass> makeClass(const wchar_t* name, UINT style, WNDPROC procedure,
                                              LPCWSTR cursor) {
    auto record = std::make_shared<SWindowClass>();
    record->name = name;
    record->style = style;
    record->procedure = procedure;
    // No class brush: each control paints its whole client area itself.
    record->cursor = LoadCursorW(nullptr, cursor);
    return record;
}

// Compares character by character in upper case. The length check comes first, so the loop can
// index both strings.
bool sameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

}  // namespace

// Looks the name up in a short list in order and returns null if it is not a built-in class. The
// list is built on the first call, and C++ guarantees that threads arriving together wait for it.
// A new control needs a row here to be found.
std::shared_ptr<const SWindowClass> findSystemClass(const std::wstring& name) {
    // Made once and never freed, so no exit-time destructor runs.
    static const auto* const classes = new std::vector<std::shared_ptr<const SWindowClass>>{
        makeClass(WC_BUTTONW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, buttonProcedure, IDC_ARROW),
        makeClass(WC_STATICW, CS_DBLCLKS, staticProcedure, IDC_ARROW),
        makeClass(WC_EDITW, CS_DBLCLKS, editProcedure, IDC_IBEAM),
        makeClass(WC_COMBOBOXW, CS_DBLCLKS, comboBoxProcedure, IDC_ARROW),
        makeClass(PROGRESS_CLASSW, CS_HREDRAW | CS_VREDRAW, progressProcedure, IDC_ARROW),
        makeClass(TRACKBAR_CLASSW, CS_DBLCLKS, trackbarProcedure, IDC_ARROW),
        makeClass(DATETIMEPICK_CLASSW, CS_DBLCLKS, dateTimePickerProcedure, IDC_ARROW),
        makeClass(WC_LISTVIEWW, CS_DBLCLKS, listViewProcedure, IDC_ARROW),
        makeClass(WC_HEADERW, 0, listHeaderProcedure, IDC_ARROW),
        makeClass(WC_TABCONTROLW, 0, tabControlProcedure, IDC_ARROW),
    };
    for (const auto& entry : *classes)
        if (sameName(entry->name, name))
            return entry;
    return nullptr;
}

// The fallback for messages a control does not handle itself; it adds the repaints that a change
// of text or enabled state calls for.
LRESULT defaultControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The text is stored first and the repaint asked for afterwards, so the paint finds the
        // new text.
        LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        // Nonzero says the background is dealt with. The controls fill their client area in
        // WM_PAINT, so erasing first would only flicker.
        return 1;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Reads the stored text through DefWindowProcW, passing by the control's own procedure, so a
// control may call this while handling a text message.
std::wstring controlText(HWND window) {
    LRESULT length = DefWindowProcW(window, WM_GETTEXTLENGTH, 0, 0);
    // One extra character for the terminator that WM_GETTEXT writes. "OK" has length 2, gets a
    // buffer of 3, reads 2, and the resize below drops the terminator.
    std::wstring text(size_t(length) + 1, L'\0');
    LRESULT read = DefWindowProcW(window, WM_GETTEXT, WPARAM(text.size()),
                                  reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(read));
    return text;
}

void notifyParent(HWND window, UINT code) {
    HWND parent = GetParent(window);
    if (!parent)
        return;
    LONG_PTR id = GetWindowLongPtrW(window, GWLP_ID);
    // The control id goes in the low word and the code in the high word: id 5 with code 1 gives
    // 0x00010005. The send returns only after the parent has handled it, so the parent may have
    // changed or destroyed the control by then.
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(int(id), int(code)),
                 reinterpret_cast<LPARAM>(window));
}

// Lets the parent choose the background, and set text colours on `dc` while it answers. A zero
// answer, or no parent, gives the fallback system colour. Set the control's own colours before
// this call, or they override the parent's.
HBRUSH controlBrush(HWND window, HDC dc, UINT ctlColorMessage, int fallback) {
    HWND parent = GetParent(window);
    LRESULT answer = parent ? SendMessageW(parent, ctlColorMessage, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(window))
                            : 0;
    return answer ? reinterpret_cast<HBRUSH>(answer) : systemColourBrush(fallback);
}

void paintClientEdge(HWND window) {
    if (!(DWORD(GetWindowLongW(window, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE))
        return;
    // A window DC covers the whole window with its origin at the top left corner, so the screen
    // rectangle is turned into a size: (100,50) to (180,74) becomes (0,0) to (80,24). Two frames,
    // each one pixel wide, are drawn one inside the other.
    HDC dc = GetWindowDC(window);
    if (!dc)
        return;
    RECT outer;
    GetWindowRect(window, &outer);
    RECT edge{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    FrameRect(dc, &edge, systemColourBrush(COLOR_BTNSHADOW));
    RECT inner{edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
    FrameRect(dc, &inner, systemColourBrush(COLOR_3DDKSHADOW));
    ReleaseDC(window, dc);
}

// Compares the class name in any case; a handle that findOwnWindow does not know is of no class.
bool isControlOfClass(HWND window, const wchar_t* className) {
    PWindow found = findOwnWindow(window);
    return found && sameName(found->windowClass->name, className);
}

int fontLineHeight(HWND window, HDC dc) {
    // Sent as a message so that a control answering WM_GETFONT itself is heard. The font must be
    // selected while measuring, as the metrics are those of the DC's current font, and is swapped
    // back afterwards.
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    int height = GetTextMetricsW(dc, &metrics) ? int(metrics.tmHeight) : 13;
    SelectObject(dc, previous);
    return height;
}

}  // namespace win32ui
