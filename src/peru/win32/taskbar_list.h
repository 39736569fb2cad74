// peru/win32/taskbar_list.h: progress on the program's taskbar button. Linux
// desktops offer no such button to an application, so the object is inert.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

/// Made for a window by the production dialogs; all operations do nothing.
class PERU_EXPORT CTaskbarList : public CObject {
public:
    explicit CTaskbarList(HWND window);
    ~CTaskbarList() override;

    void setProgressValue(uint64_t completed, uint64_t total);
    void clearProgress();

private:
    HWND m_window;
};

}  // namespace peru::win32
