// peru/i_display_information.h: one display device with its current setting
// and the modes it offers.
#pragma once

#include "peru/i_array.h"
#include "peru/i_display_setting.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Read once when made; any thread may read it.
class PERU_EXPORT IDisplayInformation : public virtual IBase {
public:
    virtual String getName() const = 0;
    /// Never null; all zero when the device's current mode is unknown.
    virtual P<IDisplaySetting> getCurrentSetting() const = 0;
    /// The object's own array of `IDisplaySetting` (not a copy).
    virtual P<IArray> getSettings() const = 0;
};

}  // namespace peru
