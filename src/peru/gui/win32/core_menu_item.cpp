// peru/gui/win32/core_menu_item.cpp: menu items and separators.
#include "peru/gui/win32/core_menu_item.h"

#include "peru/cast.h"
#include "peru/gui/format/i_image.h"
#include "peru/gui/win32/dib_draw.h"
#include "peru/object_error.h"
#include "win32ui_menus.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// The element's parent core menu; `CCastError` without one.
P<IWin32CoreMenu> requireParent(IMenuElement* element) {
    P<IWin32CoreMenu> parent = parentCoreMenu(element);
    if (!parent)
        throw CCastError(element, typeid(IWin32CoreMenu));
    return parent;
}

/// Inserts a native item for `element` at its position in the parent.
void insertNativeItem(IMenuElement* element, UINT flags, LPCWSTR text) {
    P<IWin32CoreMenu> parent = requireParent(element);
    P<IMenuModel> parentModel = element->getParent();
    InsertMenuW(parent->getHandle(), UINT(parentModel->indexOf(element)), MF_BYPOSITION | flags, 0,
                text);
}

/// Deletes the native item of `element` by its position in the parent.
void deleteNativeItem(IMenuElement* element, IWin32CoreMenu* parent) {
    P<IMenuModel> parentModel = element->getParent();
    int32_t position = parentModel ? parentModel->indexOf(element) : -1;
    if (position != -1)
        DeleteMenu(parent->getHandle(), UINT(position), MF_BYPOSITION);
}

}  // namespace

P<CCoreMenuItem> CCoreMenuItem::create(IMenuItemModel* model) {
    insertNativeItem(model, MF_STRING, L"");
    return newObject<CCoreMenuItem>(model);
}

CCoreMenuItem::CCoreMenuItem(IMenuItemModel* model)
    : m_model(model), m_parent(requireParent(model)) {
    int32_t id = m_parent->addItemRecord(model);
    m_parent->addChild(model);
    m_parent->setItemId(model, id);
    setText(model->getText());
    setImage(model->getImage().get());
    setEnabled(model->isEnabled());
    setChecked(model->isChecked());
}

CCoreMenuItem::~CCoreMenuItem() {
    deleteNativeItem(m_model, m_parent.get());
    m_parent->removeChild(m_model);
    m_parent->removeItemRecord(m_model);
}

void CCoreMenuItem::setEnabled(bool enabled) { m_parent->setItemEnabled(m_model, enabled); }

void CCoreMenuItem::setChecked(bool checked) { m_parent->setItemChecked(m_model, checked); }

void CCoreMenuItem::setText(const String& text) {
    m_parent->setItemText(m_model, text);
    // A new string replaces the item's type data, the bitmap with it.
    if (m_bitmap)
        m_parent->setItemBitmap(m_model, m_bitmap.get());
}

void CCoreMenuItem::setImage(IBase* image) {
    m_image = image;
    m_bitmap = P<IWin32Bitmap>(query<IWin32Bitmap>(image));
    if (!m_bitmap && image) {
        // Another kind of image is drawn into a native bitmap of its size.
        IImage* picture = cast<IImage>(image);
        SImageSize size = picture->getSize();
        P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{size.width, size.height});
        draw->drawImage(CPoint{0, 0}, picture, nullptr);
        m_bitmap = P<IWin32Bitmap>(draw->getBitmap().get());
    }
    m_parent->setItemBitmap(m_model, m_bitmap.get());
}

P<CCoreMenuSeparator> CCoreMenuSeparator::create(IMenuElement* model) {
    insertNativeItem(model, MF_SEPARATOR, nullptr);
    return newObject<CCoreMenuSeparator>(model);
}

CCoreMenuSeparator::CCoreMenuSeparator(IMenuElement* model)
    : m_model(model), m_parent(requireParent(model)) {
    m_parent->addChild(model);
}

CCoreMenuSeparator::~CCoreMenuSeparator() {
    deleteNativeItem(m_model, m_parent.get());
    m_parent->removeChild(m_model);
}

}  // namespace peru::gui::win32
