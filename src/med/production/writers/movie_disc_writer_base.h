// med/production/writers/movie_disc_writer_base.h: the movie description writer that the
// production writers derive from: transitions, subtitles, credits, music, recordings
// and alpha fades as tracks, printed as "infile" or wrapped into a content document.
// Slides (videos, pictures, blank items) are added by the derived writers.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/filename.h>

#include "med/effects/plugin_manager.h"
#include "med/timeline/i_tracklist_writer.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace moviedisc::infilexml {
class CFilter;
class CTrack;
class CTrackItem;
}  // namespace moviedisc::infilexml

namespace med {

/// What a writer takes from the editor: the plug-in catalogue, the skin folder the
/// credits draw with, and the display settings of the content document.
struct MED_PRODUCTION_EXPORT SMovieDiscWriterServices {
    /// The application object's catalogue, default skin folder and settings.
    static SMovieDiscWriterServices fromApp();

    peru::P<CPluginManager> plugins;
    wxFileName skinFolder;
    /// The settings' display type (0 "dvd", 1 "minidvd"), aspect (1 16:9, 2 4:3) and
    /// video norm (1 PAL, 2 NTSC); other values leave the document's defaults.
    int displayType = 0;
    int aspectRatio = 1;
    int videoNorm = 1;
};

/// Writes the timeline into a movie description. Reference counted (`peru::newObject`);
/// a writer serves one result and is used by one thread at a time. Errors of the
/// description classes, the catalogue and the document writers pass to the caller.
class MED_PRODUCTION_EXPORT CMovieDiscWriterBase : public peru::CObject,
                                                   public virtual ITracklistWriter {
public:
    /// Takes its services from the application object.
    CMovieDiscWriterBase();
    explicit CMovieDiscWriterBase(const SMovieDiscWriterServices& services);
    ~CMovieDiscWriterBase() override;

    void addTransition(const peru::P<CPluginItem>& item, double start, double duration,
                       bool autoresizable, bool manual, int32_t index) override;
    void addMusic(const wxFileName& file, double duration, double volume) override;
    void addSubtitle(int32_t order, graphics::CGraphicDocument& document, double start,
                     double duration, double fade, int32_t specialUse) override;
    void addCredits(CCreditsWizardResult& credits, double start, double duration,
                    int32_t noMusic) override;
    void addMusicEffect(const wxFileName& file, double start, double duration, bool autoresizable,
                        const wxString& textId, const wxString& originalText) override;
    void addRecording(const wxFileName& file, double start, double duration, bool autoresizable,
                      double volume) override;
    void resetVideo(bool remove) override;
    void resetAudio(bool remove) override;
    double getDuration() const override { return m_duration; }
    /// A content document holding this description as the infile "slideshow".
    wxString toXmlText() override;
    wxString getInfileText() override;
    void setCreditsItems(const peru::P<CDynamicRowListBoxRowItem>& begin,
                         const peru::P<CDynamicRowListBoxRowItem>& end) override;
    void setMusicUnderCredits(bool begin, bool end) override;
    wxXmlNode* getInfileXmlNode() override;

    /// The description being built (tests and derived writers).
    peru::P<moviedisc::infilexml::CInfile> getInfile() const { return m_infile; }

protected:
    /// The description printed as bytes, with the tracklists finished; what the
    /// text and the node are made of.
    virtual std::string getInfileBytes();
    /// The catalogue item's file relative to the "filter" folder for filters and to
    /// the "animations" folder otherwise, with "/" separators. Worked out once per
    /// item: a large show asks for the same few plug-ins thousands of times.
    peru::String getPluginPath(const CPluginItem& item) const;
    /// A 100-plug-in fade over [start, start + duration] at the current overlay index.
    void addAlphaFadeTrack(bool fadeIn, double start, double duration, bool alphaFade);
    /// The 102-plug-in closing filter over [start, start + duration] at the current
    /// overlay index.
    void addFilter102Track(double start, double duration);
    /// Lays the pending music over the movie (or silence); every output runs it first,
    /// and it places the music once however many outputs are asked for.
    void placeMusic();
    /// Appends a track holding `item` to the video list; nothing once the list is
    /// removed.
    void addVideoTrack(int32_t index, double start, double duration,
                       const peru::P<moviedisc::infilexml::CTrackItem>& item);
    const SMovieDiscWriterServices& getServices() const { return m_services; }
    /// The sound that gets the closing fade-out when the document is finished.
    void setLastAudio(const peru::P<moviedisc::infilexml::CAudio>& audio) { m_lastAudio = audio; }

    int32_t m_slideIndex = -100000000;
    int32_t m_secondIndex = -100000;
    int32_t m_overlayIndex = 10000000;
    double m_duration = 0.0;
    bool m_silenceWithoutMusic = true;
    bool m_firstClip = true;

private:
    struct SPendingMusic {
        wxFileName file;
        double duration;
        double volumeFactor;
    };

    void addSoundTrack(const wxFileName& file, double start, double duration);
    /// The plug-in path of a special slot; `CError` when the catalogue lacks it.
    peru::String getSpecialPluginPath(const peru::P<CPluginItem>& item, int specialUse) const;
    /// placeMusic, then every present list gets the movie length.
    void finishTracklists();

    SMovieDiscWriterServices m_services;
    peru::P<moviedisc::infilexml::CInfile> m_infile;
    peru::P<moviedisc::infilexml::CAudio> m_lastAudio;
    std::vector<SPendingMusic> m_pendingMusic;
    peru::P<CDynamicRowListBoxRowItem> m_beginCredits;
    peru::P<CDynamicRowListBoxRowItem> m_endCredits;
    bool m_musicUnderBeginCredits = true;
    bool m_musicUnderEndCredits = true;
    bool m_musicPlaced = false;
    /// Plug-in paths by item; the item is held so that its address stays its own.
    struct SPluginPath {
        peru::P<CPluginItem> item;
        peru::String path;
    };
    mutable std::unordered_map<const CPluginItem*, SPluginPath> m_pluginPaths;
};

}  // namespace med
