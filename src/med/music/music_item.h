// med/music/music_item.h: one background music title with its length and volume factor, as
// the movie engine measures them.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace med {

class CMovieDiscHandler;
class CMoviediscStatusFrame;

/// A music file, its title (the name without folder and extension), the URI text handed
/// to the engine, the audio duration (0 when the engine cannot read the file) and a volume
/// factor within 0 to 2. Made with `newObject` or `createMusicItem`; immutable afterwards,
/// so any thread may read it. Construction runs on any thread (the engine is called
/// synchronously there) and raises nothing for an unreadable file.
class MED_EXPORT CMusicItem : public peru::CObject {
public:
    /// Through the application object's engine binding; sets the application's
    /// poor-audio-decoder flag when the file needed the system's media-object decoder. A
    /// volume factor outside 0 to 2 (callers pass -1.0 for none) is measured. The status
    /// window, when given, hears the engine's progress.
    CMusicItem(const wxFileName& file, CMoviediscStatusFrame* statusWindow, double volumeFactor);
    /// Through `handler` (null: the engine is not part of this build, nothing is read).
    CMusicItem(const wxFileName& file, CMoviediscStatusFrame* statusWindow, double volumeFactor,
               CMovieDiscHandler* handler);
    CMusicItem(const CMusicItem& other);
    ~CMusicItem() override;

    peru::P<CMusicItem> clone() const;
    bool isValid() const { return m_duration > 0; }

    wxString getTitle() const { return m_title; }
    /// The "file" URI text of the file's full path.
    wxString getPath() const { return m_path; }
    wxFileName getFile() const { return m_file; }
    double getDuration() const { return m_duration; }
    double getVolumeFactor() const { return m_volumeFactor; }
    /// The engine answered that the system's media-object decoder had to be used.
    bool isPoorDecoderUsed() const { return m_poorDecoderUsed; }

    /// A measured gain as a volume factor: NaN gives 1.0, the rest is clamped to 0 to 2.
    static double volumeFactorOfGain(double gain);

private:
    void read(CMovieDiscHandler* handler, CMoviediscStatusFrame* statusWindow, double volumeFactor);

    wxString m_title;
    wxString m_path;
    wxFileName m_file;
    double m_duration = 0;
    double m_volumeFactor = 1.0;
    bool m_poorDecoderUsed = false;
};

/// An item of the file at `path` (a local path), through the application object.
MED_EXPORT peru::P<CMusicItem>
createMusicItem(const wxString& path, CMoviediscStatusFrame* statusWindow, double volumeFactor);

}  // namespace med
