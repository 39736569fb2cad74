// common/anvil/wx/i_drive.h: one drive of the disc library: names, tray and
// the disc in it.
#pragma once

#include <wx/string.h>

#include "common/anvil/wx/i_disc.h"
#include "common_anvil_wx_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// From `IDiscAccess::getDrive`. Failures answer false or null. One thread
/// at a time.
class COMMON_ANVIL_WX_EXPORT IDrive : public virtual peru::IBase {
public:
    /// The disc in the drive, opened once and then kept: an audio disc when
    /// it has an audio component, else a data disc.
    virtual peru::P<IDisc> openDisc() = 0;
    /// As `openDisc`, but a newly opened disc is always a data disc.
    virtual peru::P<IDisc> openDataDisc() = 0;
    /// Drops the kept disc.
    virtual void releaseDisc() = 0;
    virtual wxString getPath() = 0;
    /// The same path as `getPath`.
    virtual wxString getDevicePath() = 0;
    /// "Drive <path> [<name>]", localised.
    virtual wxString getDisplayName() = 0;
    virtual bool openTray() = 0;
    virtual bool closeTray() = 0;
};

}  // namespace common::anvil::wx
