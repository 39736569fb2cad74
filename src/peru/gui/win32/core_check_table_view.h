// peru/gui/win32/core_check_table_view.h: `CCoreCheckTableView`, the table
// view with a check box in front of every row (LVS_EX_CHECKBOXES); the check
// state is the row's state bit 4, drawn through display information and
// toggled by a click on the row.
#pragma once

#include "peru/gui/i_check_table_view_owner.h"
#include "peru/gui/i_core_check_table_view.h"
#include "peru/gui/win32/core_table_view.h"

namespace peru::gui::win32 {

/// Made by `create` for a generic window that is an `ICheckTableViewOwner`;
/// held by that owner. GUI thread only. Check icons of another kind raise
/// `CCastError` (the new state list stays with the view). The view alone
/// destroys its image lists, each once.
class PERU_GUI_WIN32_EXPORT CCoreCheckTableView : public CCoreTableView,
                                                  public virtual ICoreCheckTableView {
public:
    static P<CCoreCheckTableView> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    CCoreCheckTableView(IWindow* window, ICheckTableViewOwner* owner,
                        IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreCheckTableView() override;

    // ICoreCheckTableView
    void setCheckIcons(IBase* unchecked, IBase* checked) override;

protected:
    static constexpr win32ui::DWORD kCheckStyle = kStyle & ~win32ui::LVS_SHAREIMAGELISTS;

    void initialize() override;
    bool onMouseButton(win32ui::LRESULT& result, win32ui::UINT message, win32ui::WPARAM wParam,
                       const CPoint& point) override;
    bool notify(win32ui::LRESULT& result, win32ui::WPARAM wParam, win32ui::LPARAM header) override;
    bool onGetDispInfoW(win32ui::LRESULT& result, win32ui::NMLVDISPINFOW& info) override;
    bool onGetDispInfoA(win32ui::LRESULT& result, win32ui::NMLVDISPINFOA& info) override;
    int32_t computeColumnWidth(int32_t index) override;
    void pushRowState(int32_t index, ITableRow* row) override;
    void toToolkitState(int32_t& newState, int32_t& changedMask, uint32_t listNewState,
                        uint32_t listChangedMask) override;
    void detachImageLists() override;

private:
    /// The state image bits a row shows: checked or unchecked.
    uint32_t stateImageOf(int32_t index);

    ICheckTableViewOwner* m_checkOwner;  // no reference: the owner holds this view
    win32ui::HIMAGELIST m_stateImages = nullptr;
};

}  // namespace peru::gui::win32
