// med/timeline/i_tracklist_writer.h: the interface the timeline writes itself into: the
// project file writer and the movie description writers of production.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "peru/i_base.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class CGraphicDocument;
}

namespace med {

class CCreditsWizardResult;
class CDynamicRowListBoxRowItem;
class CEmptyItemData;
class CPluginItem;
class IExtraParams;

/// A writer the timeline and the music list hand their content to, item by item,
/// and then ask for one result. Times and lengths are seconds. Object arguments are
/// borrowed for the call. Used by one thread at a time, the one that writes.
class ITracklistWriter : public virtual peru::IBase {
public:
    /// Source-time (from, to) pairs cut out of a video clip.
    using CutList = std::vector<std::pair<double, double>>;

    /// A video clip at `position` on the movie time line, `length` seconds of the file
    /// from `sourceStart`; `params` may be null.
    virtual void addVideo(const wxFileName& file, const CutList& cuts, double position,
                          double sourceStart, double length, double fade, bool withSound,
                          IExtraParams* params) = 0;
    /// A picture slide; `length` includes the overlaps with neighbouring transitions;
    /// `kenBurnsParams` may be null.
    virtual void addPicture(const wxFileName& file, double duration, double start, double length,
                            double rotation, const wxColour& colour, bool useKenBurns,
                            bool castShadows, bool autoresizable, IExtraParams* kenBurnsParams) = 0;
    /// `item` may be null (nothing is written then); `index` is the track index.
    virtual void addTransition(const peru::P<CPluginItem>& item, double start, double duration,
                               bool autoresizable, bool manual, int32_t index) = 0;
    /// One background music title: its file, length and volume factor (0 to 2).
    virtual void addMusic(const wxFileName& file, double duration, double volume) = 0;
    virtual void addSubtitle(int32_t order, graphics::CGraphicDocument& document, double start,
                             double duration, double fade, int32_t specialUse) = 0;
    virtual void addCredits(CCreditsWizardResult& credits, double start, double duration,
                            int32_t noMusic) = 0;
    virtual void addBlankItem(const CEmptyItemData& blank, double duration, double start,
                              double length, bool autoresizable) = 0;
    /// `textId` and `originalText` are what the project file stores of the effect.
    virtual void addMusicEffect(const wxFileName& file, double start, double duration,
                                bool autoresizable, const wxString& textId,
                                const wxString& originalText) = 0;
    virtual void addRecording(const wxFileName& file, double start, double duration,
                              bool autoresizable, double volume) = 0;
    /// Drops the video part (`remove`) or empties it.
    virtual void resetVideo(bool remove) = 0;
    /// Drops the audio part (`remove`) or empties it.
    virtual void resetAudio(bool remove) = 0;
    /// The movie length so far.
    virtual double getDuration() const = 0;
    /// The writer's main document.
    virtual wxString toXmlText() = 0;
    /// The movie description alone.
    virtual wxString getInfileText() = 0;
    /// The timeline's credits at the beginning and at the end; each may be null.
    virtual void setCreditsItems(const peru::P<CDynamicRowListBoxRowItem>& begin,
                                 const peru::P<CDynamicRowListBoxRowItem>& end) = 0;
    /// Whether the music plays on under the opening and the closing credits.
    virtual void setMusicUnderCredits(bool begin, bool end) = 0;
    /// The movie description as a new detached node the caller owns; null when there
    /// is none or it cannot be read back.
    virtual wxXmlNode* getInfileXmlNode() = 0;
};

}  // namespace med
