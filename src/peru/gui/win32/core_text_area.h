// peru/gui/win32/core_text_area.h: `CCoreTextArea`, the toolkit's wrapped
// read-only text over the "STATIC" class, whose height follows the width
// the layout assigns; and its factory.
#pragma once

#include <string>

#include "peru/gui/i_core_control_factories.h"
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory); held by its owner. The minimum and
/// preferred heights are the wrapped line count for the assigned width
/// times the line height, cached per kind until the width changes or a
/// layout pass starts; the maximum is unbounded. GUI thread only. Creation
/// raises as `createControlWindow`.
class PERU_GUI_WIN32_EXPORT CCoreTextArea : public CCoreWindow, public virtual ICoreTextArea {
public:
    CCoreTextArea(ITextField* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd);

    static P<CCoreTextArea> create(ITextField* owner, IWin32WindowSystem* windowSystem);

    // ICoreTextField: 1 centred, 2 right, else left; wrapping in every case.
    void setAlignment(int32_t alignment) override;
    int32_t getAlignment() override;

    // ICoreWindow
    SLayoutSize computeSizeRequest(int32_t kind) override;
    void invalidateSizeRequest() override;
    bool updateLayout(bool force) override;

    /// The lines `text` wraps into at `width` in `font`: breaks at spaces,
    /// tabs and line breaks (CR LF counts once); a word wider than `width`
    /// stays whole on its line; 1 for an empty text or a width below 1.
    int32_t countLines(const std::wstring& text, int32_t width, win32ui::HFONT font);

private:
    int32_t m_lastWidth = -1;
    bool m_valid[3] = {false, false, false};
    SLayoutSize m_entries[3];
};

/// Registered as "peru.gui.CoreTextAreaFactory".
class PERU_GUI_WIN32_EXPORT CCoreTextAreaFactory : public CObject,
                                                   public virtual ICoreTextAreaFactory {
public:
    explicit CCoreTextAreaFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreTextArea> create(ITextField* peer, IValueList* creation) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
