// moviedisc/infilexml/audio.h: a sound (element "audio"): a stretch of a sound
// file with fades and a volume factor. Silence is a sound with the src
// "silent" (silent_audio.h).
#pragma once

#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A sound. Times are seconds; fades are written only when not 0; the
/// volume factor is 1.0 when new. Rules of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CAudio : public CTrackItem {
public:
    CAudio();
    /// `starttime` is the offset into the sound file.
    CAudio(double starttime, double duration, const peru::String& src);
    ~CAudio() override;

    static peru::P<CAudio> create(double starttime, double duration, const peru::String& src);

    peru::String getElementName() const override;
    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }
    double getStarttime() const { return m_starttime; }
    void setStarttime(double starttime) { m_starttime = starttime; }
    double getFadeIn() const { return m_fadeIn; }
    void setFadeIn(double fadeIn) { m_fadeIn = fadeIn; }
    double getFadeOut() const { return m_fadeOut; }
    void setFadeOut(double fadeOut) { m_fadeOut = fadeOut; }
    double getVolumeFactor() const { return m_volumeFactor; }
    void setVolumeFactor(double factor) { m_volumeFactor = factor; }
    peru::String getSource() const { return m_src; }
    void setSource(const peru::String& src) { m_src = src; }
    /// True when the src is "silent", ignoring case.
    bool isSilent() const;

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    double m_duration = 0;
    double m_starttime = 0;
    double m_fadeIn = 0;
    double m_fadeOut = 0;
    double m_volumeFactor = 1.0;
    peru::String m_src;
};

}  // namespace moviedisc::infilexml
