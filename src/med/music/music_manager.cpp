// med/music/music_manager.cpp: the project's music list, its writing and its log text.
#include "med/music/music_manager.h"

#include <charconv>

#include "med/shell/movie_editor_app.h"
#include "med/timeline/i_tracklist_writer.h"

namespace med {

namespace {

/// "%.2f" whatever the user's locale.
wxString twoDecimals(double value) {
    char text[64];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    // `std::to_chars` writes no terminating zero, so the length comes from its end pointer:
    // 187.456 gives the six characters "187.46".
    return wxString(text, end.ptr - text);
}

}  // namespace

CMusicManager::CMusicManager() = default;
CMusicManager::~CMusicManager() = default;

// The item must not be null: the total, the writer and the log text use each entry without a
// check.
void CMusicManager::addItem(const peru::P<CMusicItem>& item) { m_items.push_back(item); }

void CMusicManager::clear() { m_items.clear(); }

peru::P<CMusicItem> CMusicManager::getItem(int index) const {
    if (index < 0 || index >= getItemCount())
        return nullptr;
    return m_items[size_t(index)];
}

// A title the engine could not read has length 0 and adds nothing.
double CMusicManager::getTotalDuration() const {
    double total = 0.0;
    for (const peru::P<CMusicItem>& item : m_items)
        total += item->getDuration();
    return total;
}

// The credits flags follow the titles and are sent for an empty list too, so the writer gets them
// exactly once per call.
void CMusicManager::write(ITracklistWriter& writer) const {
    for (const peru::P<CMusicItem>& item : m_items)
        writer.addMusic(item->getFile(), item->getDuration(), item->getVolumeFactor());
    writer.setMusicUnderCredits(m_musicAllowedOnStartCredits, m_musicAllowedOnEndCredits);
}

wxString CMusicManager::getDumpText() const {
    wxString text = "MusicManager items:\n";
    for (const peru::P<CMusicItem>& item : m_items)
        text << item->getTitle() << " [" << twoDecimals(item->getDuration()) << " s]\n";
    return text;
}

void CMusicManager::dump() const { getMovieEditorApp()->writeLog(getDumpText(), true); }

}  // namespace med
