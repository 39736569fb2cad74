// peru/gui/win32/message_box.h: `CMessageBox` over the stand-in's
// MessageBoxW, and the plain create and show functions for the window
// system's factory.
#pragma once

#include <cstdint>

#include "peru/gui/i_message_box.h"
#include "peru/gui/win32/dialog_parent.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made with `newObject` or `createMessageBox`; GUI thread only. Raises
/// nothing of its own.
class PERU_GUI_WIN32_EXPORT CMessageBox : public CObject, public virtual IMessageBox {
public:
    CMessageBox(const String& caption, const String& text, int32_t icon, int32_t buttons)
        : m_text(text), m_caption(caption), m_icon(icon), m_buttons(buttons) {}

    void setParentWindow(IWindow* window) override { m_parent.set(window); }
    void setOwnedParentWindow(IWindow* window) override { m_parent.setOwned(window); }
    P<IWindow> getParentWindow() override { return m_parent.get(); }
    void setText(const String& text) override { m_text = text; }
    String getText() override { return m_text; }
    void setCaption(const String& caption) override { m_caption = caption; }
    String getCaption() override { return m_caption; }
    void setIcon(int32_t icon) override { m_icon = icon; }
    int32_t getIcon() override { return m_icon; }
    void setButtons(int32_t buttons) override { m_buttons = buttons; }
    int32_t getButtons() override { return m_buttons; }
    int32_t show() override;
    int32_t getResult() override { return m_result; }

    /// MB_* flags of an icon and a button set.
    static win32ui::UINT typeOf(int32_t icon, int32_t buttons);
    /// The toolkit's answer for a MessageBoxW answer; 0 (the call failed)
    /// gives 1, Cancel, so that a failure never reads as OK.
    static int32_t resultOf(int answer);

private:
    CDialogParent m_parent;
    String m_text;
    String m_caption;
    int32_t m_icon;
    int32_t m_buttons;
    int32_t m_result = -1;
};

/// A new message box, as the window system's factory makes it.
PERU_GUI_WIN32_EXPORT P<IMessageBox> createMessageBox(const String& caption, const String& text,
                                                      int32_t icon, int32_t buttons);
/// Makes a box, gives it `parent` (non-owning) when not null, shows it and
/// answers its result.
PERU_GUI_WIN32_EXPORT int32_t showMessageBox(IWindow* parent, const String& caption,
                                             const String& text, int32_t icon, int32_t buttons);

}  // namespace peru::gui::win32
