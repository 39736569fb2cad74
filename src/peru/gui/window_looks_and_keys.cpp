// peru/gui/window_looks_and_keys.cpp: the generic window's font, menu bar,
// cursor and key triggers, and its look-up of core objects. Each is kept here
// and passed to the core window while one exists, which reads them back when
// it is created.
#include "peru/gui/window.h"

#include "peru/array.h"

namespace peru::gui {

void CWindow::setFont(IFont* font) {
    if (m_coreWindow)
        m_coreWindow->setFont(font);
    m_font = font;
}

P<IFont> CWindow::getDefaultFont() {
    return m_coreWindow ? m_coreWindow->getDefaultFont() : P<IFont>();
}

CSize CWindow::measureText(const String& text, IFont* font) {
    return m_coreWindow ? m_coreWindow->measureText(text, font) : CSize{0, 0};
}

void CWindow::setMenu(IMenuModel* menu) {
    if (menu == m_menu.get())
        return;
    if (m_coreWindow)
        m_coreWindow->menuChanging(menu);
    m_menu = menu;
    if (m_coreWindow)
        m_coreWindow->setMenu(menu);
}

void CWindow::setCursor(IBase* cursor) {
    if (m_coreWindow)
        m_coreWindow->setCursor(cursor);
    m_cursor = cursor;
}

void CWindow::addKeyTrigger(IKeyTrigger* trigger) {
    if (!m_keyTriggers)
        m_keyTriggers = CArray::create();
    m_keyTriggers->add(trigger);
    if (m_coreWindow)
        m_coreWindow->addKeyTrigger(trigger);
}

void CWindow::removeKeyTrigger(IKeyTrigger* trigger) {
    if (m_keyTriggers)
        m_keyTriggers->remove(trigger);
    if (m_coreWindow)
        m_coreWindow->removeKeyTrigger(trigger);
}

P<IEnum> CWindow::getKeyTriggers() {
    if (!m_keyTriggers)
        m_keyTriggers = CArray::create();
    return m_keyTriggers->createEnum();
}

void CWindow::processKeyEvent(IKeyEvent* event) {
    if (m_coreWindow)
        m_coreWindow->processKeyEvent(event);
}

void CWindow::resetKeyState(IWindow* window) {
    if (m_coreWindow)
        m_coreWindow->resetKeyState(window);
}

P<IBase> CWindow::getCoreObject(const std::type_info& type) {
    return m_coreWindow ? m_coreWindow->getCoreObject(type) : P<IBase>();
}

}  // namespace peru::gui
