// common/anvil/wx/anvil.h: the burning wrapper's entry object: library
// instance, drive list, log texts, error texts and the error box.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

#include "common/anvil/wx/anvil_base.h"
#include "common/anvil/wx/anvil_drive.h"
#include "common/anvil/wx/i_data_project.h"
#include "common/anvil/wx/i_disc_access.h"
#include "common_anvil_wx_export.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// Made with `peru::newObject`. Obtains its library instance the first time
/// an operation needs it; a refusal leaves it 0 and the operation fails with
/// the library's error. Nothing raises: failures answer false or null, and
/// `getErrorText` (same thread) tells why. Main thread (`showError`), else
/// one thread at a time.
class COMMON_ANVIL_WX_EXPORT CAnvil : public CAnvilBase, public virtual IDiscAccess {
public:
    /// Shows a message box (text, title, style); replaced by tests.
    using MessageBox = std::function<void(const wxString&, const wxString&, long)>;

    CAnvil();

    /// True once the instance exists (made now when needed).
    bool obtainInstance();
    /// Lists the drives; false leaves the list empty, to be tried again.
    bool enumerateDrives();

    int getDriveCount() override;
    peru::P<IDrive> getDrive(int index) override;
    peru::P<IDrive> findDrive(const wxString& path) override;
    void closeDrives() override;
    bool hasEnumeratedDrives() override { return m_drivesEnumerated; }

    wxString getLogText();
    wxString getSystemInfoText();
    /// The localised text of the calling thread's last library error.
    wxString getErrorText();
    /// A modal box with the error text.
    void showError();
    peru::P<IDataProject> createDataProject();

    static void setMessageBoxForTesting(MessageBox box);

private:
    bool ensureEnumerated();

    bool m_drivesEnumerated = false;
    std::vector<peru::P<CAnvilDrive>> m_drives;
};

/// The localised text of a library error code.
COMMON_ANVIL_WX_EXPORT wxString errorTextOf(int32_t code);

}  // namespace common::anvil::wx
