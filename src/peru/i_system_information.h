// peru/i_system_information.h: the machine's monitors, work area and running
// processes.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// The process-wide object of `getSystemInformation` (system_information.h).
/// Monitor queries read the monitors anew on each call, so an index from an
/// earlier `getMonitorCount` may be stale; an index out of range raises
/// `CInvalidArgError`. Monitor queries and the resolution check belong to one
/// thread at a time (the main thread in the editor).
class PERU_EXPORT ISystemInformation : public virtual IBase {
public:
    /// 0 without a display.
    virtual int32_t getMonitorCount() = 0;
    virtual void getMonitorRect(int32_t index, int32_t& x, int32_t& y, int32_t& width,
                                int32_t& height) = 0;
    /// The desktop's area left free by panels; all 0 without a display.
    virtual void getWorkArea(int32_t& x, int32_t& y, int32_t& width, int32_t& height) = 0;
    virtual int32_t getMonitorBitsPerPixel(int32_t index) = 0;
    virtual int32_t getMonitorDpi(int32_t index) = 0;
    /// A new array of `IProcessInformation`, one per running process.
    virtual P<IArray> getProcessList() = 0;
    /// A new array of the processes whose parent is not in the process list.
    virtual P<IArray> getRootProcesses() = 0;
    /// Whether the first monitor offers at least `minWidth` x `minHeight`
    /// pixels at the desktop's scaling (a value below 1 is not checked).
    /// With `showMessage`, a failed check tells the user. True without a
    /// monitor. `owner` is the window the message belongs to, or null.
    virtual bool checkScreenResolution(int32_t minWidth, int32_t minHeight,
                                       const String& applicationName, bool showMessage,
                                       void* owner) = 0;
};

}  // namespace peru
