// peru/gui/win32/core_menu_item.h: `CCoreMenuItem`, a string item of its
// parent menu with a command id from the top-level menu, and
// `CCoreMenuSeparator`.
#pragma once

#include "peru/gui/i_core_menu_item.h"
#include "peru/gui/i_core_menu_separator.h"
#include "peru/gui/i_menu_item_model.h"
#include "peru/gui/win32/core_menu.h"
#include "peru/gui/win32/i_win32_bitmap.h"

namespace peru::gui::win32 {

/// Made by `create` for an item model, which holds it (no reference back).
/// GUI thread only. Raises `CCastError` for a parent of another toolkit or
/// an item picture that is no image; a picture that is no native bitmap is
/// drawn into one of its size.
class PERU_GUI_WIN32_EXPORT CCoreMenuItem : public CObject, public virtual ICoreMenuItem {
public:
    /// Inserts an empty string item at the model's position.
    static P<CCoreMenuItem> create(IMenuItemModel* model);

    explicit CCoreMenuItem(IMenuItemModel* model);
    /// Deletes the item from the parent and its records.
    ~CCoreMenuItem() override;

    void setEnabled(bool enabled) override;
    void setText(const String& text) override;
    void setChecked(bool checked) override;
    /// Null removes nothing natively: the item keeps its last bitmap.
    void setImage(IBase* image);

private:
    IMenuItemModel* m_model;  // no reference: the model holds this object
    P<IWin32CoreMenu> m_parent;
    P<IBase> m_image;
    P<IWin32Bitmap> m_bitmap;
};

/// Made by `create` for a separator model, which holds it. GUI thread only.
class PERU_GUI_WIN32_EXPORT CCoreMenuSeparator : public CObject,
                                                 public virtual ICoreMenuSeparator {
public:
    static P<CCoreMenuSeparator> create(IMenuElement* model);

    explicit CCoreMenuSeparator(IMenuElement* model);
    ~CCoreMenuSeparator() override;

    void setEnabled(bool) override {}

private:
    IMenuElement* m_model;  // no reference: the model holds this object
    P<IWin32CoreMenu> m_parent;
};

}  // namespace peru::gui::win32
