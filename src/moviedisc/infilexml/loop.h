// moviedisc/infilexml/loop.h: a loop (element "loop") that repeats one item
// over a track longer than the item.
#pragma once

#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A loop around one item. Unlike every other item it writes and reads no
/// "id": only the item, as its one child element (later children are not
/// read). Reading raises what `createTrackItem` and the item raise. Rules
/// of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CLoop : public CTrackItem {
public:
    CLoop();
    ~CLoop() override;

    peru::String getElementName() const override;
    /// Null until set.
    peru::P<CTrackItem> getItem() const { return m_item; }
    void setItem(const peru::P<CTrackItem>& item) { m_item = item; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<CTrackItem> m_item;
};

}  // namespace moviedisc::infilexml
