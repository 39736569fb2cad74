// common/anvil/wx/anvil_drive.h: one drive of the library, opened when a tray
// or disc operation needs it.
#pragma once

#include <wx/string.h>

#include "common/anvil/wx/anvil_base.h"
#include "common/anvil/wx/i_drive.h"
#include "common_anvil_wx_export.h"

namespace common::anvil::wx {

/// Made by `CAnvil` for each drive the library lists. One thread at a time.
class COMMON_ANVIL_WX_EXPORT CAnvilDrive : public CAnvilBase, public virtual IDrive {
public:
    CAnvilDrive(uint32_t instance, int32_t index);
    ~CAnvilDrive() override;

    void setNames(const wxString& name, const wxString& path);
    const wxString& getName() const { return m_name; }
    /// Drops the kept disc and the drive handle.
    void close();

    peru::P<IDisc> openDisc() override;
    peru::P<IDisc> openDataDisc() override;
    void releaseDisc() override { m_disc = nullptr; }
    wxString getPath() override { return m_path; }
    wxString getDevicePath() override { return m_path; }
    wxString getDisplayName() override;
    bool openTray() override;
    bool closeTray() override;

private:
    /// The drive handle, opened now when needed; 0 when it cannot be.
    uint32_t driveHandle();
    peru::P<IDisc> openDiscAs(bool alwaysData);

    int32_t m_index;
    uint32_t m_drive = 0;
    wxString m_name;
    wxString m_path;
    peru::P<IDisc> m_disc;
};

}  // namespace common::anvil::wx
