// common/anvil/wx/i_disc_access.h: the list of drives.
#pragma once

#include <wx/string.h>

#include "common/anvil/wx/i_drive.h"
#include "common_anvil_wx_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// The first three list the drives when they have not been listed yet. One
/// thread at a time.
class COMMON_ANVIL_WX_EXPORT IDiscAccess : public virtual peru::IBase {
public:
    virtual int getDriveCount() = 0;
    /// Null for an index outside 0 .. count - 1.
    virtual peru::P<IDrive> getDrive(int index) = 0;
    /// The first drive whose path equals `path` ignoring case; else null.
    virtual peru::P<IDrive> findDrive(const wxString& path) = 0;
    /// Drops every drive's disc and drive handle.
    virtual void closeDrives() = 0;
    virtual bool hasEnumeratedDrives() = 0;
};

}  // namespace common::anvil::wx
