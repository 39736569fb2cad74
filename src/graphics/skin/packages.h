// graphics/skin/packages.h: the registry of skin packages that the disc-menu
// side loads from its folder and asks for skins by id.
#pragma once

#include <set>
#include <vector>

#include <wx/string.h>

#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxFileName;

namespace graphics::skin {

class CPackage;
class CSkin;

/// Packages in the order added, and every skin id entered (exact text).
/// Nothing is ever removed. Made with `peru::newObject`; main thread.
class GRAPHICS_SKIN_EXPORT CPackages : public peru::CObject {
public:
    /// Enters the package's ids and appends it. An id entered before raises
    /// `wxutil::CWXError` "Could not add package. Skin added twice? : " with
    /// the id; the ids that passed before it stay entered.
    void addPackage(CPackage* package);
    /// Loads and adds the folder's files matching `pattern` (case ignored),
    /// in name order (case ignored). A folder that does not open changes
    /// nothing; an error while adding stops the scan and passes on.
    void loadFolder(const wxFileName& folder, const wxString& pattern);
    /// The first skin of that id (case ignored) in the order the packages
    /// were added; `peru::CError` "Could not find skin for id=" with the id
    /// when none has it.
    peru::P<CSkin> findSkin(const wxString& id) const;

    const std::vector<peru::P<CPackage>>& getPackages() const { return m_packages; }

private:
    std::vector<peru::P<CPackage>> m_packages;
    std::set<wxString> m_knownIds;
};

}  // namespace graphics::skin
