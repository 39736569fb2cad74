// win32ui/control_classes.h: registration of the built-in control classes,
// each kept in its own file, and helpers they share.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "win32ui.h"
#include "win32ui_gdi.h"

namespace win32ui {

/// "SysListView32" with its header class "SysHeader32".
void registerListViewClasses();
/// "SysTabControl32".
void registerTabControlClass();
/// Registers the system class of that name ("BUTTON", any case) on first
/// use, as Win32 knows it without registration; false for other names.
bool registerSystemClass(const std::wstring& name);

/// Registers a control class of the stand-in (a second registration fails
/// harmlessly).
void registerControlClass(LPCWSTR name, WNDPROC procedure, UINT style = 0);

/// The records of one control class by window: made at WM_NCCREATE, dropped
/// at WM_NCDESTROY. GUI thread only, like the windows.
template <class TRecord>
class TControlRecords {
public:
    std::shared_ptr<TRecord> make(HWND window) {
        auto record = std::make_shared<TRecord>();
        m_records[window] = record;
        return record;
    }
    /// Null for a window of another class.
    std::shared_ptr<TRecord> find(HWND window) const {
        auto found = m_records.find(window);
        return found == m_records.end() ? nullptr : found->second;
    }
    void drop(HWND window) { m_records.erase(window); }

private:
    std::map<HWND, std::shared_ptr<TRecord>> m_records;
};

/// Sends WM_NOTIFY with `header` (whose hwndFrom, idFrom and code are
/// filled here) to the control's parent; answers the parent's result.
LRESULT notifyParent(HWND control, UINT code, NMHDR* header);
/// The width of `text` in the control's font (the default GUI font without
/// one), in pixels.
int controlTextWidth(HWND control, const std::wstring& text);
/// Selects the control's font into `dc`; answers the previous font.
HGDIOBJ selectControlFont(HWND control, HDC dc);
/// Narrow system code page (UTF-8) text to wide and back.
std::wstring wideFromCodePage(const char* text);
std::string codePageFromWide(const std::wstring& text);

}  // namespace win32ui
