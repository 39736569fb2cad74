// med/timeline_items/track_list_box_video_clip_item.h: a video clip on the timeline's
// slides row: its media information, the ranges cut out of it and a strip
// of frames at the times its visible slots show.
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "med/core/durations.h"
#include "med/timeline_items/track_list_box_video_item.h"

struct quorvane_decoder_progress;

namespace med {

class CKVRVideo;
class CKVRVideoManager;
class CMovieDiscHandlerMovieInfo;

/// Made by the track list box for files whose media information it could
/// read; main thread only. The thumbnail worker may hold the item past the
/// box, so the item keeps what its end needs and never asks the box then.
/// The constructor raises `CError` when the file has no media information.
class MED_EXPORT CTrackListBoxVideoClipItem : public CTrackListBoxVideoItem {
public:
    /// At most this many frames along a strip.
    static constexpr int kMaxSlots = 20;

    CTrackListBoxVideoClipItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                               const wxFileName& fileName, double from, double to);
    /// Over media information already read (`readMediaInfo`); raises `CError`
    /// for null.
    CTrackListBoxVideoClipItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                               const wxFileName& fileName, double from, double to,
                               peru::P<CMovieDiscHandlerMovieInfo> info);
    /// The engine's media information of the file as timeline items read it;
    /// null without an engine or information. `progress` goes to the engine.
    static peru::P<CMovieDiscHandlerMovieInfo>
    readMediaInfo(ITrackListBoxItemHost& box, const wxFileName& fileName,
                  quorvane_decoder_progress* progress);
    ~CTrackListBoxVideoClipItem() override;

    /// Selectable and within the visible time range (the visible flag plays
    /// no part), then strictly inside the rectangle.
    bool hitTest(int x, int y, const SDynamicRowListBoxContext& context) const override;
    /// Builds the strip of slots (asking the resolver for their frames once)
    /// and draws it.
    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    /// The video item's attributes and "type" = "CTrackListBoxVideoClipItem".
    void writeXml(TiXmlElement& element) const override;
    /// Also asks again at the next paint.
    void clearThumbnails() override;
    /// Seconds into the file where the item begins.
    virtual double getStartTime() const { return m_startTime; }
    virtual void setStartTime(double seconds);

    CutRanges getCuts() const { return m_cuts; }
    void setCuts(const CutRanges& cuts);
    void requestThumbnails() { m_needsThumbnails = true; }
    double getVideoDuration() const { return m_videoDuration; }
    bool hasAudio() const { return m_hasAudio; }
    wxSize getVideoSize() const { return m_videoSize; }
    const wxString& getInfoTextShort() const { return m_infoTextShort; }
    peru::P<CKVRVideo> getPreviewVideo() const;
    /// The source times of the slots the last strip showed.
    const std::vector<double>& getWantedTimesForTesting() const { return m_wantedTimes; }

private:
    wxBitmap buildStrip(const wxRect& rect, const SDynamicRowListBoxContext& context);

    double m_startTime = 0;
    bool m_needsThumbnails = true;
    peru::P<CKVRVideo> m_previewVideo;
    peru::P<CKVRVideo> m_video;
    /// The application's, taken from the box at construction; may be null.
    peru::P<CKVRVideoManager> m_videoManager;
    bool m_hasAudio = false;
    wxSize m_videoSize;
    wxString m_infoTextLong;
    wxString m_infoTextShort;
    double m_videoDuration = 0;
    CutRanges m_cuts;
    std::vector<double> m_wantedTimes;
};

/// The clip's video for the preview renderers (a new reference).
MED_EXPORT peru::P<CKVRVideo> getTrackItemVideo(const CTrackListBoxVideoClipItem& item);

inline CTrackListBoxVideoClipItem* toTrackListBoxVideoClipItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxVideoClipItem*>(item);
}

}  // namespace med
