// med/music/music_effect_manager.h: the catalogue of the jingles below the program's
// "musiceffects" folder, and the application object's hooks that make and load it.
#pragma once

#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/music/music_effect.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CMovieDiscHandler;

/// Every readable effect description below one folder, in name order ignoring case (hidden
/// files and subfolders included). Held by the application object, loaded once during its
/// start and read-only afterwards. Main thread. Raises nothing: a missing folder gives an
/// empty catalogue; a description that is not XML, names no sound file or names one outside
/// the folder is left out with one log line.
class MED_EXPORT CMusicEffectManager : public peru::CObject {
public:
    /// Receives one log line.
    using TLogLine = std::function<void(const wxString& line)>;

    explicit CMusicEffectManager(const wxFileName& folder);
    ~CMusicEffectManager() override;

    /// Reads the catalogue through the application object's engine binding and log.
    void load();
    /// Reads the catalogue afresh; handler may be null (lengths stay 0).
    void load(CMovieDiscHandler* handler, const TLogLine& log);

    wxFileName getFolder() const { return m_folder; }
    int getItemCount() const { return int(m_effects.size()); }
    /// 0 <= index < getItemCount().
    peru::P<CMusicEffect> getItem(int index) const { return m_effects[size_t(index)]; }
    /// The categories that effects belong to, ascending, each once.
    std::vector<int> getCategories() const;

private:
    wxFileName m_folder;
    std::vector<peru::P<CMusicEffect>> m_effects;
};

/// Fills the music effects' fields of `getAppHooks`. Call once at start, before the
/// application object is made.
MED_EXPORT void registerMusicEffectHooks();

}  // namespace med
