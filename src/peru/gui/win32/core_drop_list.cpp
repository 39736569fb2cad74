// peru/gui/win32/core_drop_list.cpp: the combo box's items, selection and
// notifications, and the geometry that adds the dropped-down list.
#include "peru/gui/win32/core_drop_list.h"

#include <algorithm>
#include <string>

#include "peru/cast.h"
#include "peru/gui/listener_snapshot.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// The combo box kind of a drop-list style; 0 for neither kind.
DWORD comboBoxKind(int32_t style) {
    if (style == 1)
        return CBS_DROPDOWNLIST;
    if (style == 0)
        return CBS_DROPDOWN;
    return 0;
}

}  // namespace

CCoreDropList::CCoreDropList(IWindow* window, IDropList* owner, IWin32WindowSystem* windowSystem,
                             HWND hwnd, bool ownsWindow)
    : CCoreWindow(window, windowSystem, hwnd, ownsWindow), m_owner(owner) {
    int32_t count = m_owner->getItemCount();
    for (int32_t index = 0; index < count; ++index)
        insertItem(index, m_owner->getItem(index).get());
    SendMessageW(getHWND(), CB_SETCURSEL, WPARAM(m_owner->getSelectedIndex()), 0);
    reportSelection();
    P<IFrailEnum> listeners = m_owner->getTextChangeListeners();
    while (listeners && listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_textChangeListeners.add(cast<IDropListTextChangeListener>(entry.get()), entry.owns());
    }
}

P<CCoreDropList> CCoreDropList::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    auto* list = cast<IDropList>(static_cast<IBase*>(owner));
    HWND hwnd = createControlWindow(owner, 0, WC_COMBOBOXW,
                                    WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL |
                                        comboBoxKind(list->getStyle()));
    return newObject<CCoreDropList>(owner, list, windowSystem, hwnd, true);
}

int32_t CCoreDropList::itemCount() { return int32_t(SendMessageW(getHWND(), CB_GETCOUNT, 0, 0)); }

void CCoreDropList::reportSelection() {
    m_owner->setSelectedIndex(int32_t(SendMessageW(getHWND(), CB_GETCURSEL, 0, 0)));
}

void CCoreDropList::insertItem(int32_t index, IDropListItem* item) {
    std::wstring text = item ? toWide(item->getText()) : std::wstring();
    SendMessageW(getHWND(), CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text.c_str()));
}

void CCoreDropList::removeItem(IDropListItem*, int32_t index) {
    if (index < 0 || index >= itemCount())
        return;
    SendMessageW(getHWND(), CB_DELETESTRING, WPARAM(index), 0);
}

void CCoreDropList::removeAllItems() { SendMessageW(getHWND(), CB_RESETCONTENT, 0, 0); }

void CCoreDropList::setSelectedIndex(int32_t index) {
    SendMessageW(getHWND(), CB_SETCURSEL, WPARAM(index), 0);
    reportSelection();
}

int32_t CCoreDropList::updateItem(IDropListItem* item) {
    int32_t index = indexOf(item);
    if (index < 0 || index >= itemCount())
        return -1;
    HWND hwnd = getHWND();
    auto current = int32_t(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
    // The new entry goes in front of the old one, which then leaves; a
    // selected entry stays selected.
    std::wstring text = toWide(item->getText());
    SendMessageW(hwnd, CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(text.c_str()));
    if (index == current)
        SendMessageW(hwnd, CB_SETCURSEL, WPARAM(index), 0);
    return int32_t(SendMessageW(hwnd, CB_DELETESTRING, WPARAM(index + 1), 0));
}

bool CCoreDropList::command(LRESULT&, uint32_t code, uint32_t) {
    if (code == CBN_SELCHANGE) {
        reportSelection();
    } else if (code == CBN_EDITCHANGE) {
        notifyLastFirst(m_textChangeListeners, [this](IDropListTextChangeListener* listener) {
            listener->textChanged(m_owner);
        });
    }
    return false;
}

int32_t CCoreDropList::listHeight() { return 20 * measureText(String(u""), nullptr).height; }

void CCoreDropList::setSize(const CSize& size) {
    m_layoutWidth = size.width;
    m_layoutHeight = size.height;
    CCoreWindow::setSize(CSize{size.width, size.height + listHeight()});
}

void CCoreDropList::setRect(const CRect& rect) {
    m_layoutX = rect.x;
    m_layoutY = rect.y;
    m_layoutWidth = rect.width;
    m_layoutHeight = rect.height;
    CCoreWindow::setRect(CRect{rect.x, rect.y, rect.width, rect.height + listHeight()});
}

CSize CCoreDropList::clientToFrameSize(const CSize& size) {
    return CSize{size.width + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 8,
                 std::max(size.height, GetSystemMetrics(SM_CYVSCROLL)) +
                     2 * GetSystemMetrics(SM_CYEDGE) + 3};
}

SLayoutSize CCoreDropList::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    int32_t width = 0;
    int32_t count = m_owner->getItemCount();
    for (int32_t index = 0; index < count; ++index) {
        P<IDropListItem> item = m_owner->getItem(index);
        if (item)
            width = std::max(width, measureText(item->getText(), nullptr).width);
    }
    CSize frame = clientToFrameSize(CSize{width, measureText(String(u""), nullptr).height});
    return SLayoutSize{frame.width, frame.height, true, true};
}

P<ICoreDropList> CCoreDropListFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreDropList::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
