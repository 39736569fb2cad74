// peru/gui/win32/core_tab_view.cpp: the tab view.
#include "peru/gui/win32/core_tab_view.h"

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/win32/utf8_text.h"

namespace peru::gui::win32 {

using namespace win32ui;

P<CCoreTabView> CCoreTabView::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    ITabViewOwner* tabOwner = cast<ITabViewOwner>(owner);
    initCommonControls(ICC_TAB_CLASSES);
    HWND hwnd = createControlWindow(owner, 0, WC_TABCONTROLW, WS_CHILD | WS_CLIPSIBLINGS);
    P<CCoreTabView> view = newObject<CCoreTabView>(owner, tabOwner, windowSystem, hwnd);
    view->initialize();
    return view;
}

CCoreTabView::CCoreTabView(IWindow* window, ITabViewOwner* owner, IWin32WindowSystem* windowSystem,
                           HWND hwnd)
    : CCoreWindow(window, windowSystem, hwnd, true), m_owner(owner),
      m_ansiMode(!hasUnicodeCommonControls()) {}

void CCoreTabView::initialize() {
    int32_t pages = m_owner->getPageCount();
    for (int32_t i = 0; i < pages; ++i)
        insertTab(i, m_owner->getPage(i).get());
}

void CCoreTabView::fillTabItemA(TCITEMA& item, ITabPage* page, std::string& text) {
    item = TCITEMA();
    item.mask = TCIF_TEXT;
    text = peru::win32::toUTF8Bytes(page->getTitle());
    item.pszText = text.data();
}

void CCoreTabView::fillTabItemW(TCITEMW& item, ITabPage* page, std::wstring& text) {
    item = TCITEMW();
    item.mask = TCIF_TEXT;
    text = toWide(page->getTitle());
    item.pszText = text.data();
}

void CCoreTabView::sendTabItem(UINT wideMessage, UINT narrowMessage, int32_t index,
                               ITabPage* page) {
    if (m_ansiMode) {
        TCITEMA item;
        std::string text;
        fillTabItemA(item, page, text);
        SendMessageW(getHWND(), narrowMessage, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    } else {
        TCITEMW item;
        std::wstring text;
        fillTabItemW(item, page, text);
        SendMessageW(getHWND(), wideMessage, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    }
}

void CCoreTabView::insertTab(int32_t index, ITabPage* page) {
    sendTabItem(TCM_INSERTITEMW, TCM_INSERTITEMA, index, page);
    // The control makes the first tab current; the owner may have none.
    if (m_owner->getSelectedIndex() == -1)
        SendMessageW(getHWND(), TCM_SETCURSEL, WPARAM(-1), 0);
    ++m_tabCount;
}

void CCoreTabView::removeTab(ITabPage*, int32_t index) {
    SendMessageW(getHWND(), TCM_DELETEITEM, WPARAM(index), 0);
    --m_tabCount;
}

void CCoreTabView::removeAllTabs() {
    while (m_tabCount > 0) {
        SendMessageW(getHWND(), TCM_DELETEITEM, 0, 0);
        --m_tabCount;
    }
}

void CCoreTabView::selectTab(ITabPage*, int32_t index) {
    SendMessageW(getHWND(), TCM_SETCURSEL, WPARAM(index), 0);
}

void CCoreTabView::updateTab(ITabPage* page) {
    int32_t index = m_owner->indexOfPage(page);
    if (index != -1)
        sendTabItem(TCM_SETITEMW, TCM_SETITEMA, index, page);
}

bool CCoreTabView::notify(LRESULT&, WPARAM, LPARAM header) {
    if (reinterpret_cast<const NMHDR*>(header)->code == TCN_SELCHANGE)
        onSelectionChanged();
    return false;
}

void CCoreTabView::onSelectionChanged() {
    int32_t current = int32_t(SendMessageW(getHWND(), TCM_GETCURSEL, 0, 0));
    if (current == -1) {
        m_owner->pageSelected(nullptr, -1);
        return;
    }
    P<ITabPage> page = m_owner->getPage(current);
    m_owner->pageSelected(page.get(), current);
}

void CCoreTabView::setRect(const CRect& rect) {
    CCoreWindow::setRect(rect);
    RECT area{0, 0, rect.width, rect.height};
    SendMessageW(getHWND(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    if (P<ILayoutItem> content = m_owner->getContentArea())
        content->setRect(
            CRect{area.left, area.top, area.right - area.left, area.bottom - area.top});
}

CSize CCoreTabView::adjustedSize(const CSize& size, bool larger) {
    RECT area{0, 0, size.width, size.height};
    SendMessageW(getHWND(), TCM_ADJUSTRECT, larger ? TRUE : FALSE, reinterpret_cast<LPARAM>(&area));
    return CSize{area.right - area.left, area.bottom - area.top};
}

CSize CCoreTabView::clientToWindowSize(const CSize& size) { return adjustedSize(size, true); }

CSize CCoreTabView::windowToClientSize(const CSize& size) { return adjustedSize(size, false); }

}  // namespace peru::gui::win32
