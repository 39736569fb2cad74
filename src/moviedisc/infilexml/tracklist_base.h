// moviedisc/infilexml/tracklist_base.h: what the video and the audio track
// lists share: an id, a duration and the tracks in order.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A list of tracks. Its name as a track item is its id: `getName` answers
/// the id, and the id is written as "id" in place of the name (an empty id
/// gives an empty attribute). Ownership and thread rule as `CTrackItem`;
/// `getTrack` raises `peru::CInvalidArgError` for an index outside the list.
class MOVIEDISC_INFILEXML_EXPORT CTracklistBase : public CTrackItem {
public:
    ~CTracklistBase() override;

    peru::String getName() const override;

    peru::String getId() const { return m_id; }
    void setId(const peru::String& id) { m_id = id; }
    /// Seconds.
    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }

    void addTrack(const peru::P<CTrack>& track);
    int32_t getTrackCount() const { return int32_t(m_tracks.size()); }
    peru::P<CTrack> getTrack(int32_t index) const;
    void clearTracks() { m_tracks.clear(); }
    bool isEmpty() const { return m_tracks.empty(); }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

protected:
    CTracklistBase();
    /// The attributes of a kind of list, between the name and the duration.
    virtual void readOwnAttributes(const TiXmlElement& element) {}
    virtual void writeOwnAttributes(TiXmlElement& element) const {}

private:
    peru::String m_id;
    double m_duration = 0;
    std::vector<peru::P<CTrack>> m_tracks;
};

}  // namespace moviedisc::infilexml
