// peru/win32/taskbar_list.cpp: the inert taskbar progress.
#include "peru/win32/taskbar_list.h"

namespace peru::win32 {

CTaskbarList::CTaskbarList(HWND window) : m_window(window) {}
CTaskbarList::~CTaskbarList() = default;

void CTaskbarList::setProgressValue(uint64_t, uint64_t) {}

void CTaskbarList::clearProgress() {}

}  // namespace peru::win32
