// moviedisc/infilexml/track.h: one track of a track list, holding exactly one
// item with its timing, placement, layer index and enabled flag.
#pragma once

#include <cstdint>

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A track: not a track item, so it cannot be nested. Made with `create` or
/// `peru::newObject`, owned by `peru::P`; confined to the thread that uses
/// it. Times are seconds. Reading raises what `createTrackItem` and the
/// item raise.
class MOVIEDISC_INFILEXML_EXPORT CTrack : public peru::CObject, public virtual IInfileXmlNode {
public:
    /// No item, all numbers 0, enabled.
    CTrack();
    CTrack(int32_t index, double start, double duration);
    ~CTrack() override;

    static peru::P<CTrack> create(int32_t index, double start, double duration);

    peru::P<CTrackItem> getItem() const { return m_item; }
    void setItem(const peru::P<CTrackItem>& item) { m_item = item; }
    /// The item itself when the track is not longer than the item, else a
    /// new loop holding it, so that the item repeats over the track.
    void setItem(const peru::P<CTrackItem>& item, double itemLength, double trackLength);

    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }
    double getStart() const { return m_start; }
    void setStart(double start) { m_start = start; }
    double getX() const { return m_x; }
    void setX(double x) { m_x = x; }
    double getY() const { return m_y; }
    void setY(double y) { m_y = y; }
    double getWidth() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    double getHeight() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    int32_t getIndex() const { return m_index; }
    void setIndex(int32_t index) { m_index = index; }
    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Reads only the first child element as the item.
    void readXml(const TiXmlElement& element) override;
    /// Writes x, y, width and height only when above 0.001.
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<CTrackItem> m_item;
    double m_duration = 0;
    double m_start = 0;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    int32_t m_index = 0;
    bool m_enabled = true;
};

}  // namespace moviedisc::infilexml
