// common/dialog/wx/i_internet_services.h: what the shared dialogs ask of the
// editor's internet-services manager.
#pragma once

#include "peru/i_base.h"

namespace common::dialog::wx {

/// Implemented by the application shell's internet-services glue; the
/// dialogs hold it through `P` for the time they run. Main thread only.
class IInternetServices : public virtual peru::IBase {
public:
    /// The language-support flag the internet-services library reports.
    virtual bool isLanguageSupportEnabled() = 0;
    /// Opens, in the system's browser, the address the library gives for
    /// the numbered link target.
    virtual void openLinkTarget(int target) = 0;
    /// Whether the library gives an address that `openLinkTarget` would open
    /// for the numbered link target.
    virtual bool hasLinkTarget(int target) = 0;
};

}  // namespace common::dialog::wx
