// peru/gui/win32/core_check_box.cpp: the check box.
#include "peru/gui/win32/core_check_box.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/gui/win32/control_window.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

// Wraps a native check box button and keeps its state in step with an owner. The owner's state is
// pushed in at construction and by `setChecked`; a click travels back through `command`, which
// reads the button and tells the owner. `m_lastChecked` caches the last state sent or read, so
// each read must refresh it.
P<CCoreCheckBox> CCoreCheckBox::create(IWindow* owner, IWin32WindowSystem* windowSystem) {
    ICheckBoxOwner* boxOwner = cast<ICheckBoxOwner>(owner);
    HWND hwnd =
        createControlWindow(owner, 0, WC_BUTTONW, WS_CHILD | WS_CLIPSIBLINGS | BS_AUTOCHECKBOX);
    return newObject<CCoreCheckBox>(owner, boxOwner, windowSystem, hwnd);
}

CCoreCheckBox::CCoreCheckBox(IWindow* window, ICheckBoxOwner* owner,
                             IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(window, windowSystem, hwnd, true), m_owner(owner) {
    // The cache starts as false, like a new button, so only a checked owner causes a message here.
    setChecked(m_owner->getChecked());
}

void CCoreCheckBox::setChecked(bool checked) {
    if (checked == m_lastChecked)
        return;
    SendMessageW(getHWND(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    m_lastChecked = checked;
}

bool CCoreCheckBox::isChecked() {
    // BS_AUTOCHECKBOX flips the button by itself, so the cache may be stale. After a click from
    // false to true, a `setChecked(false)` would be dropped as unchanged had this read not stored
    // true.
    m_lastChecked = SendMessageW(getHWND(), BM_GETCHECK, 0, 0) == LRESULT(BST_CHECKED);
    return m_lastChecked;
}

bool CCoreCheckBox::command(LRESULT&, uint32_t code, uint32_t) {
    if (code == BN_CLICKED)
        m_owner->checkedChanged(isChecked());
    // Default processing goes on.
    return false;
}

CSize CCoreCheckBox::clientToFrameSize(const CSize& size) {
    // The extra width makes room for the box and a gap: with 16-pixel small icons, a 50 by 13 text
    // gives 70 by 16.
    return CSize{size.width + GetSystemMetrics(SM_CXSMICON) + 4,
                 std::max(size.height, GetSystemMetrics(SM_CYSMICON))};
}

SLayoutSize CCoreCheckBox::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize frame = clientToFrameSize(measureText(getText(), nullptr));
    return SLayoutSize{frame.width, frame.height, true, true};
}

}  // namespace peru::gui::win32
