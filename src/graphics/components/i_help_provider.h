// graphics/components/i_help_provider.h: the host application's help service.
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

namespace graphics::components {

/// Shows a help topic of the host application. Installed into `CApp` by the
/// host; main thread only.
class IHelpProvider : public virtual peru::IBase {
public:
    /// `topic` names a page, such as "graphics_edit_shape".
    virtual void showHelp(const wxString& topic) = 0;
};

}  // namespace graphics::components
