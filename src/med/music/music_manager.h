// med/music/music_manager.h: the project's background music titles in playing order, with the
// two switches for music under the opening and the closing credits.
#pragma once

#include <vector>

#include <wx/string.h>

#include "med/music/music_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class ITracklistWriter;

/// One per project, owned by the main window and handed to the music dialogs, the slide
/// duration dialog and the timeline. No lock: a project load thread fills it while the GUI
/// thread waits, every other use is on the GUI thread. Raises nothing.
class MED_EXPORT CMusicManager : public peru::CObject {
public:
    CMusicManager();
    ~CMusicManager() override;

    void addItem(const peru::P<CMusicItem>& item);
    void clear();
    int getItemCount() const { return int(m_items.size()); }
    /// Null for an index outside 0 to getItemCount() - 1.
    peru::P<CMusicItem> getItem(int index) const;
    /// Seconds; 0.0 for an empty list.
    double getTotalDuration() const;

    bool isMusicAllowedOnStartCredits() const { return m_musicAllowedOnStartCredits; }
    void setMusicAllowedOnStartCredits(bool allowed) { m_musicAllowedOnStartCredits = allowed; }
    bool isMusicAllowedOnEndCredits() const { return m_musicAllowedOnEndCredits; }
    void setMusicAllowedOnEndCredits(bool allowed) { m_musicAllowedOnEndCredits = allowed; }

    /// Hands every title in order to the writer, then the two credits flags.
    void write(ITracklistWriter& writer) const;
    /// "MusicManager items:" and one line "<title> [<seconds, two decimals> s]" per title.
    wxString getDumpText() const;
    /// Writes `getDumpText` to the editor log (nothing without a log).
    void dump() const;

private:
    bool m_musicAllowedOnStartCredits = true;
    bool m_musicAllowedOnEndCredits = true;
    std::vector<peru::P<CMusicItem>> m_items;
};

}  // namespace med
