// Any bytes as a CF_HDROP block in Global memory and as an in-process object
// payload: the readers must stay inside the block, give the same paths
// through either entry and find no object for bytes they did not write;
// crashes, sanitizer reports and reads past the block are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "peru/gui/win32/transferred_objects.h"
#include "win32ui_ole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace win32ui;
    if (size > (1u << 16))
        return 0;
    if (peru::gui::win32::readTransferredObjectPayload(data, size))
        std::abort();  // nothing was offered, so no payload names an object
    size_t paths = readDropFilePaths(data, size).size();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return 0;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    HDROP drop = reinterpret_cast<HDROP>(memory);
    UINT count = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
    if (count != paths)
        std::abort();
    wchar_t path[64];
    for (UINT i = 0; i < count; ++i) {
        UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0 || DragQueryFileW(drop, i, path, 64) != (length < 63 ? length : 63))
            std::abort();
    }
    POINT at;
    DragQueryPoint(drop, &at);
    DragFinish(drop);
    return 0;
}
