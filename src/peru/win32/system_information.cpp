// peru/win32/system_information.cpp: monitors, processes and the resolution
// check.
#include "peru/win32/system_information.h"

#include <set>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/i_process_information.h"
#include "peru/localize.h"
#include "peru/log_manager.h"
#include "peru/object_error.h"
#include "peru/win32/os/x_displays.h"
#include "peru/win32/process_information.h"

namespace peru::win32 {
namespace {

std::vector<SMonitorRecord> readServerMonitors() {
    std::vector<SMonitorRecord> monitors;
    for (const os::SDisplayOutput& output : os::listDisplayOutputs())
        monitors.push_back({output.x, output.y, output.current.width, output.current.height,
                            output.bitsPerPixel, output.dpi});
    return monitors;
}

/// trunc(dpi × pixels / 96), toward zero.
int32_t scaled(int32_t dpi, int32_t pixels) {
    return static_cast<int32_t>(static_cast<double>(dpi) * (pixels / 96.0));
}

}  // namespace

CSystemInformation::CSystemInformation() : CSystemInformation(&readServerMonitors) {}

CSystemInformation::CSystemInformation(MonitorSource source) : m_source(std::move(source)) {}

void CSystemInformation::setMessagePresenter(MessagePresenter presenter) {
    m_presenter = std::move(presenter);
}

void CSystemInformation::refreshMonitors() { m_monitors = m_source(); }

const SMonitorRecord& CSystemInformation::monitorAt(int32_t index, const char* method) {
    refreshMonitors();
    if (index < 0 || static_cast<size_t>(index) >= m_monitors.size())
        throw CInvalidArgError("index", method, this);
    return m_monitors[static_cast<size_t>(index)];
}

int32_t CSystemInformation::getMonitorCount() {
    refreshMonitors();
    return static_cast<int32_t>(m_monitors.size());
}

void CSystemInformation::getMonitorRect(int32_t index, int32_t& x, int32_t& y, int32_t& width,
                                        int32_t& height) {
    const SMonitorRecord& monitor = monitorAt(index, "getMonitorRect");
    x = monitor.x;
    y = monitor.y;
    width = monitor.width;
    height = monitor.height;
}

void CSystemInformation::getWorkArea(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    os::SRectangle area;
    if (!os::readWorkArea(area))
        area = {};
    x = area.x;
    y = area.y;
    width = area.width;
    height = area.height;
}

int32_t CSystemInformation::getMonitorBitsPerPixel(int32_t index) {
    return monitorAt(index, "getMonitorBitsPerPixel").bitsPerPixel;
}

int32_t CSystemInformation::getMonitorDpi(int32_t index) {
    return monitorAt(index, "getMonitorDpi").dpi;
}

P<IArray> CSystemInformation::getProcessList() {
    P<CArray> list = CArray::create();
    for (const P<IProcessInformation>& process : CProcessInformation::listRunningProcesses())
        list->add(process.get());
    return list;
}

P<IArray> CSystemInformation::findRootProcesses(IArray* all) {
    std::set<uint32_t> ids;
    const int32_t count = all->getCount();
    for (int32_t i = 0; i < count; ++i)
        ids.insert(cast<IProcessInformation>(all->get(i))->getProcessId());
    P<CArray> roots = CArray::create();
    for (int32_t i = 0; i < count; ++i) {
        IProcessInformation* process = cast<IProcessInformation>(all->get(i));
        bool parentListed =
            process->getProcessId() != 0 && ids.count(process->getParentProcessId()) > 0;
        if (!parentListed)
            roots->add(process);
    }
    return roots;
}

P<IArray> CSystemInformation::getRootProcesses() {
    P<IArray> all = getProcessList();
    return findRootProcesses(all.get());
}

bool CSystemInformation::checkScreenResolution(int32_t minWidth, int32_t minHeight,
                                               const String& applicationName, bool showMessage,
                                               void* owner) {
    if (minWidth < 1 && minHeight < 1)
        return true;
    refreshMonitors();
    // Without a monitor nothing can be measured (and nothing shown).
    if (m_monitors.empty())
        return true;
    const SMonitorRecord monitor = m_monitors.front();
    const int32_t dpi = monitor.dpi;
    const int32_t requiredWidth = minWidth > 0 ? scaled(dpi, minWidth) : 0;
    const int32_t requiredHeight = minHeight > 0 ? scaled(dpi, minHeight) : 0;
    bool ok = true;
    if (minWidth > 0)
        ok = minWidth <= scaled(dpi, monitor.width);
    if (minHeight > 0)
        ok = ok && minHeight <= scaled(dpi, monitor.height);
    if (ok || !showMessage)
        return ok;

    String caption =
        localize("peru.CDisplayInformation.MonitorSize.Caption", "Screen resolution not supported");
    String text;
    if (minWidth < 0)
        text = localize("peru.CDisplayInformation.MonitorHeight.Message",
                        "%APPNAME% is designed for a minimum vertical screen resolution of "
                        "%YRES% pixels at a scaling of %DPISCALE% DPI. To avoid graphical "
                        "problems please switch to a higher resolution.");
    else if (minHeight < 0)
        text = localize("peru.CDisplayInformation.MonitorWidth.Message",
                        "%APPNAME% is designed for a minimum horizontal screen resolution of "
                        "%XRES% pixels at a scaling of %DPISCALE% DPI. To avoid graphical "
                        "problems please switch to a higher resolution.");
    else
        text = localize("peru.CDisplayInformation.MonitorSize.Message",
                        "%APPNAME% is designed for a minimum screen resolution of %XRES% x "
                        "%YRES% at a scaling of %DPISCALE% DPI. To avoid graphical problems "
                        "please switch to a higher resolution.");
    text = text.replace("%APPNAME%", applicationName)
               .replace("%XRES%", String::fromInt(requiredWidth))
               .replace("%YRES%", String::fromInt(requiredHeight))
               .replace("%DPISCALE%", String::fromInt(dpi));
    if (m_presenter)
        m_presenter(owner, caption, text);
    else
        getLogManager()->logWarning("peru", caption + ": " + text);
    return ok;
}

P<ISystemInformation> createSystemInformation() { return newObject<CSystemInformation>(); }

}  // namespace peru::win32
