// authed/data/music.h: the music of a menu page: a sound file or a movie
// whose sound is used, with its durations.
#pragma once

#include <wx/filename.h>

#include "authed_data_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace authed::data {

class CMovie;

/// Owned by its page through `peru::P`; main thread. Reading raises
/// "Unknown Movie type" for a "movie" child of no movie kind, and what the
/// store raises.
class AUTHED_DATA_EXPORT CMusic : public peru::CObject {
public:
    CMusic();
    ~CMusic() override;

    double getDurationPercent() const { return m_durationPercent; }
    void setDurationPercent(double percent) { m_durationPercent = percent; }
    wxFileName getFileName() const { return m_fileName; }
    void setFileName(const wxFileName& fileName) { m_fileName = fileName; }
    /// Seconds.
    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }
    /// Null when the music is a file.
    peru::P<CMovie> getMovie() const;
    void setMovie(const peru::P<CMovie>& movie);

    /// `node` is the page's "music" element. A movie is stored once per
    /// store job, however many owners refer to it.
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) const;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store);

private:
    double m_durationPercent = 0;
    wxFileName m_fileName;
    double m_duration = 0;
    peru::P<CMovie> m_movie;
};

}  // namespace authed::data
