// moviedisc/infilexml/audio_tracklist.h: the list of sound tracks, element
// "audiotracklist", with its loudness normalisation switch.
#pragma once

#include "moviedisc/infilexml/tracklist_base.h"

namespace moviedisc::infilexml {

/// The audio track list of a description; it never stands in a track.
/// "normalize" is written as 1 only when set, and reads as set for any
/// integer other than 0. Rules of `CTracklistBase`.
class MOVIEDISC_INFILEXML_EXPORT CAudioTracklist : public CTracklistBase {
public:
    CAudioTracklist();
    ~CAudioTracklist() override;

    peru::String getElementName() const override;
    bool getNormalize() const { return m_normalize; }
    void setNormalize(bool normalize) { m_normalize = normalize; }

protected:
    void readOwnAttributes(const TiXmlElement& element) override;
    void writeOwnAttributes(TiXmlElement& element) const override;

private:
    bool m_normalize = false;
};

}  // namespace moviedisc::infilexml
