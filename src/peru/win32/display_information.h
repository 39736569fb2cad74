// peru/win32/display_information.h: one display (monitor output) with its
// current setting and its modes.
#pragma once

#include "peru/i_display_information.h"
#include "peru/object.h"
#include "peru/win32/os/x_displays.h"

namespace peru::win32 {

/// Made by `ISystem::getDisplayDevices` from one output of the X server;
/// immutable afterwards, any thread may read it.
class PERU_EXPORT CDisplayInformation : public CObject, public virtual IDisplayInformation {
public:
    explicit CDisplayInformation(const os::SDisplayOutput& output);

    String getName() const override { return m_name; }
    P<IDisplaySetting> getCurrentSetting() const override { return m_currentSetting; }
    P<IArray> getSettings() const override { return m_settings; }

private:
    String m_name;
    P<IDisplaySetting> m_currentSetting;
    P<IArray> m_settings;
};

}  // namespace peru::win32
