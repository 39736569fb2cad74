// med/main_window/theme_manager.h: one collection of editor themes, the "*.medtheme"
// archives below a folder (the program's or the user's), and the
// application object's hooks that make and scan the two collections.
// The archive itself is med/theme/theme.h; the lists showing themes are
// theme_list.h.
#pragma once

#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/theme/theme.h"
#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace med {

/// The themes below one folder with their settings read (not their
/// documents). Made by the application object's hook (two instances) or
/// with `peru::newObject`; main thread only. Raises nothing: a missing
/// folder gives no themes, and an archive whose settings do not read is
/// left out with one log line, so that one damaged file never keeps the
/// editor from starting.
class MED_EXPORT CThemeManager : public peru::CObject {
public:
    /// Receives one log line.
    using TLogLine = std::function<void(const wxString& line)>;

    explicit CThemeManager(const wxFileName& folder);
    ~CThemeManager() override;

    /// Scans afresh, logging into the application object's log.
    void refresh();
    /// Scans afresh: every "*.medtheme" below the folder (subfolders and
    /// hidden entries included; names ignoring case), in path order
    /// ignoring case.
    void refresh(const TLogLine& log);

    const std::vector<peru::P<theme::CTheme>>& getThemes() const { return m_themes; }
    wxFileName getFolder() const { return m_folder; }
    /// Points the collection at another folder (the next `refresh` reads it).
    void setFolderForTesting(const wxFileName& folder) { m_folder = folder; }

private:
    std::vector<peru::P<theme::CTheme>> m_themes;
    wxFileName m_folder;
};

/// Fills the application hooks that make and scan the theme collections.
MED_EXPORT void registerThemeManager();

}  // namespace med
