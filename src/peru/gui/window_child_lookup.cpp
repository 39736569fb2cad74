// peru/gui/window_child_lookup.cpp: the generic window's child windows by
// layout name and its enumerators over them. The enumerators walk a copy, so
// a child added or removed meanwhile does not disturb a walk.
#include "peru/gui/window.h"

#include "peru/array.h"

namespace peru::gui {

namespace {

P<CArray> toArray(const std::vector<P<IWindow>>& windows) {
    P<CArray> array = CArray::create();
    for (const P<IWindow>& window : windows)
        array->add(window.get());
    return array;
}

}  // namespace

P<IWindow> CWindow::findChildWindow(const String& name, bool recursive) {
    for (const P<IWindow>& child : m_childWindows)
        if (child->getName() == name)
            return child;
    if (!recursive)
        return nullptr;
    for (const P<IWindow>& child : m_childWindows)
        if (P<IWindow> found = child->findChildWindow(name, true))
            return found;
    return nullptr;
}

P<IEnum> CWindow::getChildWindowEnum() { return toArray(m_childWindows)->createEnum(); }

P<IConstEnum> CWindow::getChildWindowConstEnum() {
    return toArray(m_childWindows)->createConstEnum();
}

P<IEnum> CWindow::getStackingEnum() { return toArray(m_stackingOrder)->createEnum(); }

P<IConstEnum> CWindow::getStackingConstEnum() {
    return toArray(m_stackingOrder)->createConstEnum();
}

P<IEnum> CWindow::getStackingEnumFromTop() {
    return toArray(m_stackingOrder)->createReverseEnum();
}

P<IConstEnum> CWindow::getStackingConstEnumFromTop() {
    return toArray(m_stackingOrder)->createReverseConstEnum();
}

}  // namespace peru::gui
