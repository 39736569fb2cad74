// peru/win32/system_information.h: the platform's system-information object:
// monitors and work area of the X server, the running processes, the
// minimum-resolution check.
#pragma once

#include <functional>
#include <vector>

#include "peru/i_system_information.h"
#include "peru/object.h"

namespace peru::win32 {

/// One monitor: its rectangle on the desktop, colour depth and scaling DPI.
struct SMonitorRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    int32_t dpi = 0;
};

/// Made by `createSystemInformation` for `getSystemInformation`, or directly
/// (tests). The monitor records are read anew by each monitor query; they
/// belong to one thread at a time. Without an X server there are no
/// monitors. There is no toolkit here: a failed resolution check is shown
/// by the message presenter, which a GUI program sets (by default the
/// message goes to the log as a warning of component "peru").
class PERU_EXPORT CSystemInformation : public CObject, public virtual ISystemInformation {
public:
    using MonitorSource = std::function<std::vector<SMonitorRecord>()>;
    using MessagePresenter =
        std::function<void(void* owner, const String& caption, const String& text)>;

    /// The monitors of the X server named by DISPLAY.
    CSystemInformation();
    /// The monitors `source` answers (tests fabricate screens with it).
    explicit CSystemInformation(MonitorSource source);

    /// Replaces the presenter of the resolution message; null restores the
    /// log.
    void setMessagePresenter(MessagePresenter presenter);

    int32_t getMonitorCount() override;
    void getMonitorRect(int32_t index, int32_t& x, int32_t& y, int32_t& width,
                        int32_t& height) override;
    void getWorkArea(int32_t& x, int32_t& y, int32_t& width, int32_t& height) override;
    int32_t getMonitorBitsPerPixel(int32_t index) override;
    int32_t getMonitorDpi(int32_t index) override;
    P<IArray> getProcessList() override;
    P<IArray> getRootProcesses() override;
    bool checkScreenResolution(int32_t minWidth, int32_t minHeight, const String& applicationName,
                               bool showMessage, void* owner) override;

    /// The processes of `all` (`IProcessInformation`) whose parent is not in
    /// `all`, in list order; a process with id 0 is always one.
    static P<IArray> findRootProcesses(IArray* all);

private:
    void refreshMonitors();
    const SMonitorRecord& monitorAt(int32_t index, const char* method);

    MonitorSource m_source;
    MessagePresenter m_presenter;
    std::vector<SMonitorRecord> m_monitors;
};

}  // namespace peru::win32
