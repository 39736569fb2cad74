// authed/data/path_manager.h: the three base folders of the movie engine's
// animation record (filters, animations, themes).
#pragma once

#include <wx/filename.h>

#include "authed_data_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace authed::data {

/// A global object of the registry (`getPathManager`). The folders stay
/// empty for the whole run: every consumer applies its own fallback (the
/// engine record's "file:///c:/", a theme file relative to the current
/// folder). Any thread once made; raises nothing.
class AUTHED_DATA_EXPORT CPathManager : public peru::CObject {
public:
    CPathManager();
    ~CPathManager() override;

    /// The filter folder.
    wxFileName getFirstFolder() const { return m_first; }
    /// The animation folder.
    wxFileName getSecondFolder() const { return m_second; }
    /// The theme folder.
    wxFileName getThirdFolder() const { return m_third; }

private:
    wxFileName m_first;
    wxFileName m_second;
    wxFileName m_third;
};

/// The process-wide instance, made on the first request.
AUTHED_DATA_EXPORT peru::P<CPathManager> getPathManager();

}  // namespace authed::data
