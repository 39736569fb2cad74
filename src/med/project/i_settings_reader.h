// med/project/i_settings_reader.h: the reading side of a project file: its text in, the
// project's content and its settings entries out.
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

namespace med {

/// One reader serves one load. See `CSettingsReader` for what `loadState`
/// answers and raises.
class ISettingsReader : public virtual peru::IBase {
public:
    virtual void setText(const wxString& text) = 0;
    /// True when the whole document was read; false when it was refused.
    virtual bool loadState() = 0;
    /// The value of a single-value entry; empty when the key is unknown.
    virtual wxString getSetting(const wxString& key) = 0;
};

}  // namespace med
