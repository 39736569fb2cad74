// peru/gui/win32/core_tab_view.h: `CCoreTabView`, the core window of a tab
// window over a "SysTabControl32": one tab per page of its owner, the
// user's tab changes reported to the owner, and the owner's content area
// kept inside the tabs.
#pragma once

#include <string>

#include "peru/gui/i_core_tab_view.h"
#include "peru/gui/i_tab_view_owner.h"
#include "peru/gui/win32/core_window.h"
#include "win32ui_tab_control.h"

namespace peru::gui::win32 {

/// Made by `create` for a generic window that is an `ITabViewOwner`; held
/// by that owner, which it knows without a reference. GUI thread only.
/// Raises `CCastError` for an owner of another kind and `CError` ("Error
/// creating window.") when the control cannot be made.
class PERU_GUI_WIN32_EXPORT CCoreTabView : public CCoreWindow, public virtual ICoreTabView {
public:
    static P<CCoreTabView> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    CCoreTabView(IWindow* window, ITabViewOwner* owner, IWin32WindowSystem* windowSystem,
                 win32ui::HWND hwnd);

    // ICoreWindow
    void setRect(const CRect& rect) override;
    CSize clientToWindowSize(const CSize& size) override;
    CSize windowToClientSize(const CSize& size) override;

    // ICoreTabView
    void insertTab(int32_t index, ITabPage* page) override;
    void removeTab(ITabPage* page, int32_t index) override;
    void removeAllTabs() override;
    void selectTab(ITabPage* page, int32_t index) override;
    void updateTab(ITabPage* page) override;

    bool isAnsiModeForTesting() const { return m_ansiMode; }

protected:
    /// Inserts the owner's pages; runs after construction.
    virtual void initialize();
    bool notify(win32ui::LRESULT& result, win32ui::WPARAM wParam, win32ui::LPARAM header) override;
    virtual void fillTabItemA(win32ui::TCITEMA& item, ITabPage* page, std::string& text);
    virtual void fillTabItemW(win32ui::TCITEMW& item, ITabPage* page, std::wstring& text);
    virtual void onSelectionChanged();

private:
    /// TCM_ADJUSTRECT of (0, 0, size).
    CSize adjustedSize(const CSize& size, bool larger);
    void sendTabItem(win32ui::UINT wideMessage, win32ui::UINT narrowMessage, int32_t index,
                     ITabPage* page);

    ITabViewOwner* m_owner;  // no reference: the owner holds this view
    int32_t m_tabCount = 0;
    bool m_ansiMode = false;
};

}  // namespace peru::gui::win32
