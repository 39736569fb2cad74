// med/project/i_settings_writer.h: the sink of the slideshow-wide settings entries of a
// project ("pictureduration", "transition", ...), one key and value at a time.
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

namespace med {

/// Filled by the main window while a project is saved; used by one thread at a
/// time. Raises nothing of its own.
class ISettingsWriter : public virtual peru::IBase {
public:
    /// A single-value entry; a later entry with the same key is written too.
    virtual void addSetting(const wxString& key, const wxString& value) = 0;
};

}  // namespace med
