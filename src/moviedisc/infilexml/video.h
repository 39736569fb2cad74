// moviedisc/infilexml/video.h: a video clip (element "video"), from a file or
// from a sub-description named by its id, with clipping, rotation, mirroring
// and a forced pixel aspect.
#pragma once

#include <cstdint>

#include "moviedisc/infilexml/rect.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A video clip. Times are seconds; a forced pixel aspect value of -1 means
/// none, and only values above 0 are written. Rules of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CVideo : public CTrackItem {
public:
    CVideo();
    CVideo(double starttime, double duration, const peru::String& src);
    ~CVideo() override;

    peru::String getElementName() const override;

    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }
    /// Where in the clip the track starts.
    double getStarttime() const { return m_starttime; }
    void setStarttime(double starttime) { m_starttime = starttime; }
    peru::String getSource() const { return m_src; }
    void setSource(const peru::String& src) { m_src = src; }
    peru::String getInfileId() const { return m_infileId; }
    void setInfileId(const peru::String& id) { m_infileId = id; }
    /// Null: no clipping.
    peru::P<CRect> getClippingRect() const { return m_clippingRect; }
    void setClippingRect(const peru::P<CRect>& rect) { m_clippingRect = rect; }
    double getRotation() const { return m_rotation; }
    void setRotation(double rotation) { m_rotation = rotation; }
    bool getMirrorVertical() const { return m_mirrorVertical; }
    void setMirrorVertical(bool mirror) { m_mirrorVertical = mirror; }
    bool getMirrorHorizontal() const { return m_mirrorHorizontal; }
    void setMirrorHorizontal(bool mirror) { m_mirrorHorizontal = mirror; }
    int32_t getForcedPixelAspectNum() const { return m_aspectNum; }
    void setForcedPixelAspectNum(int32_t num) { m_aspectNum = num; }
    int32_t getForcedPixelAspectDen() const { return m_aspectDen; }
    void setForcedPixelAspectDen(int32_t den) { m_aspectDen = den; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    double m_duration = 0;
    double m_starttime = 0;
    peru::String m_src;
    peru::String m_infileId;
    peru::P<CRect> m_clippingRect;
    double m_rotation = 0;
    bool m_mirrorVertical = false;
    bool m_mirrorHorizontal = false;
    int32_t m_aspectNum = -1;
    int32_t m_aspectDen = -1;
};

}  // namespace moviedisc::infilexml
