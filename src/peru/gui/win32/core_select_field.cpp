// peru/gui/win32/core_select_field.cpp: the radio button's check state, its
// clicks and its size.
#include "peru/gui/win32/core_select_field.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreSelectField::CCoreSelectField(ISelectField* owner, IWin32WindowSystem* windowSystem, HWND hwnd,
                                   bool ownsWindow)
    : CCoreWindow(owner, windowSystem, hwnd, ownsWindow), m_owner(owner) {
    setSelected(m_owner->isSelected());
}

P<CCoreSelectField> CCoreSelectField::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    auto* field = cast<ISelectField>(static_cast<IBase*>(owner));
    HWND hwnd =
        createControlWindow(owner, 0, WC_BUTTONW, WS_CHILD | WS_CLIPSIBLINGS | BS_RADIOBUTTON);
    return newObject<CCoreSelectField>(field, windowSystem, hwnd, true);
}

void CCoreSelectField::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    SendMessageW(getHWND(), BM_SETCHECK, selected ? 1 : 0, 0);
    m_selected = selected;
}

bool CCoreSelectField::isSelected() {
    m_selected = SendMessageW(getHWND(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    return m_selected;
}

bool CCoreSelectField::command(LRESULT&, uint32_t code, uint32_t) {
    if (code != BN_CLICKED)
        return false;
    // A click on a selected field keeps it selected and reports it again.
    if (!m_selected)
        setSelected(true);
    m_owner->setSelected(isSelected());
    return false;
}

CSize CCoreSelectField::clientToFrameSize(const CSize& size) {
    return CSize{size.width + GetSystemMetrics(SM_CXSMICON) + 4,
                 std::max(size.height, GetSystemMetrics(SM_CYSMICON))};
}

SLayoutSize CCoreSelectField::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize frame = clientToFrameSize(measureText(getText(), nullptr));
    return SLayoutSize{frame.width, frame.height, true, true};
}

P<ICoreSelectField> CCoreSelectFieldFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreSelectField::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
