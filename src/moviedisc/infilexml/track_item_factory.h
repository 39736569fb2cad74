// moviedisc/infilexml/track_item_factory.h: track items made from their
// element names, and the child element every holder of an item writes.
#pragma once

#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"
#include "peru/string.h"

namespace moviedisc::infilexml {

/// A new, empty item of the class `elementName` stands for ("video",
/// "audio", "filter", "theme", "videotracklist", "loop", "effect",
/// "picture", compared exactly). Raises `peru::CError` "unknown track item
/// type" for any other name.
MOVIEDISC_INFILEXML_EXPORT peru::P<CTrackItem> createTrackItem(const peru::String& elementName);

/// The item that `element` describes, read from it.
MOVIEDISC_INFILEXML_EXPORT peru::P<CTrackItem> readTrackItem(const TiXmlElement& element);

/// Appends a child element named by the item's element name to `parent`
/// and lets the item fill it.
MOVIEDISC_INFILEXML_EXPORT void writeTrackItem(TiXmlElement& parent, const CTrackItem& item);

}  // namespace moviedisc::infilexml
