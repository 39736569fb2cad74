// med/effects/ken_burns_user_templates.h: the user's own Ken Burns templates as the
// template list control keeps them: read from the user's template file,
// changed by adding and deleting, and written back only when changed.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/ken_burns_effect_list_loader.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// The user templates of one list control. A file that exists but does not
/// read is never overwritten, so a damaged file can still be repaired by
/// hand. Main thread; raises nothing (a failed save is logged).
class MED_EXPORT CKenBurnsUserTemplates {
public:
    /// "kenburns_effects.xml" in the user data folder.
    static wxFileName getUserTemplateFile();

    /// Reads `file` when it exists.
    explicit CKenBurnsUserTemplates(const wxFileName& file);

    const peru::P<CKenBurnsEffectListLoader>& getLoader() const { return m_loader; }
    /// Appends a template named `name` with a copy of the six values (kind 4).
    void add(const wxString& name, const CKenBurnsParams& values);
    /// Removes the template at `index`; an index outside the list does nothing.
    void removeAt(int index);
    /// Writes the templates when they changed and the file may be written;
    /// answers whether the file now holds them.
    bool saveIfChanged();

private:
    wxFileName m_file;
    peru::P<CKenBurnsEffectListLoader> m_loader;
    bool m_writable = true;
    bool m_changed = false;
};

}  // namespace med
