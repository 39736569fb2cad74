// peru/gui/win32/core_drop_list.h: `CCoreDropList`, the core window of a
// drop list over a native combo box, and its factory.
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/gui/i_core_drop_list.h"
#include "peru/gui/i_core_drop_list_factory.h"
#include "peru/gui/i_drop_list.h"
#include "peru/gui/i_drop_list_text_change_listener.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic drop list, its owner,
/// which holds it and which it knows without a reference. It mirrors the
/// owner's item changes into the combo box and reports the user's selection
/// and edits. The native window is taller than the layout's rectangle by
/// twenty lines, the dropped-down list; `getSize` and `getRect` answer the
/// layout's. GUI thread only; creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreDropList : public CCoreWindow, public virtual ICoreDropList {
public:
    /// `owner` is `window`'s drop-list face.
    CCoreDropList(IWindow* window, IDropList* owner, IWin32WindowSystem* windowSystem,
                  win32ui::HWND hwnd, bool ownsWindow);
    /// `owner` must offer `IDropList` (else `CCastError`).
    static P<CCoreDropList> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    // ICoreDropList
    void beforeInsertItem(int32_t, IDropListItem*) override {}
    void insertItem(int32_t index, IDropListItem* item) override;
    void beforeRemoveItem(IDropListItem*, int32_t) override {}
    void removeItem(IDropListItem* item, int32_t index) override;
    void beforeRemoveAllItems() override {}
    void removeAllItems() override;
    int32_t indexOf(IDropListItem* item) override { return m_owner->indexOf(item); }
    void setSelectedIndex(int32_t index) override;
    int32_t updateItem(IDropListItem* item) override;
    void addTextChangeListener(IDropListTextChangeListener* listener) override {
        m_textChangeListeners.add(listener, false);
    }
    void addOwnedTextChangeListener(IDropListTextChangeListener* listener) override {
        m_textChangeListeners.add(listener, true);
    }
    bool removeTextChangeListener(IDropListTextChangeListener* listener) override {
        return m_textChangeListeners.remove(listener);
    }

    void setSize(const CSize& size) override;
    CSize getSize() override { return CSize{m_layoutWidth, m_layoutHeight}; }
    void setRect(const CRect& rect) override;
    CRect getRect() override { return CRect{m_layoutX, m_layoutY, m_layoutWidth, m_layoutHeight}; }
    CSize clientToFrameSize(const CSize& size) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;

protected:
    bool command(win32ui::LRESULT& result, uint32_t code, uint32_t id) override;

private:
    int32_t itemCount();
    /// The dropped-down list: twenty lines of the current font.
    int32_t listHeight();
    /// The owner learns the selection the combo box really has.
    void reportSelection();

    int32_t m_layoutX = 0;
    int32_t m_layoutY = 0;
    int32_t m_layoutWidth = 0;
    int32_t m_layoutHeight = 0;
    TFrailArray<IDropListTextChangeListener> m_textChangeListeners;
    IDropList* m_owner;  // no reference: the owner holds this object
};

/// Registered under "peru.gui.CoreDropListFactory"; keeps the window system
/// without a reference.
class PERU_GUI_WIN32_EXPORT CCoreDropListFactory : public CObject,
                                                   public virtual ICoreDropListFactory {
public:
    explicit CCoreDropListFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreDropList> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
