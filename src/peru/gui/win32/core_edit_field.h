// peru/gui/win32/core_edit_field.h: `CCoreEditField`, the toolkit's
// single-line edit over the "EDIT" class, and its factory. The multi-line
// edit area is core_edit_area.h.
#pragma once

#include "peru/frail_array.h"
#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) as a child of the owner's parent; held
/// by its owner, which it knows without a reference. Each EN_CHANGE tells
/// the text-change listeners, the last added first. A field made with the
/// creation flag "password" masks its text. GUI thread only. Creation raises
/// as `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreEditField : public CCoreWindow, public virtual ICoreEditField {
public:
    CCoreEditField(IEditField* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);
    ~CCoreEditField() override;

    /// `creation` may be null.
    static P<CCoreEditField> create(IEditField* owner, IWin32WindowSystem* windowSystem,
                                    IValueList* creation);

    // ICoreEditField
    void setReadOnly(bool readOnly) override;
    void addTextChangeListener(IEditFieldTextChangeListener* listener) override;
    void addTextChangeListener(const P<IEditFieldTextChangeListener>& listener) override;
    bool removeTextChangeListener(IEditFieldTextChangeListener* listener) override;
    void paste() override;
    void setPasswordChar(char16_t character) override;

    // ICoreWindow
    /// At least "MMM" in the window's font plus the edges; the preferred
    /// size also fits the text; the maximum is unbounded.
    SLayoutSize computeSizeRequest(int32_t kind) override;
    CSize clientToWindowSize(const CSize& size) override;

protected:
    bool command(win32ui::LRESULT& result, uint32_t code, uint32_t id) override;

private:
    IEditField* m_owner;  // no reference: the owner holds this field
    TFrailArray<IEditFieldTextChangeListener> m_listeners;
};

/// Registered as "peru.gui.CoreEditFieldFactory".
class PERU_GUI_WIN32_EXPORT CCoreEditFieldFactory : public CObject,
                                                    public virtual ICoreEditFieldFactory {
public:
    explicit CCoreEditFieldFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreEditField> create(IEditField* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
