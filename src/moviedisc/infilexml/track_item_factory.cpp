// moviedisc/infilexml/track_item_factory.cpp: the table of track item kinds.
#include "moviedisc/infilexml/track_item_factory.h"

#include <cstring>

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/effect.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/theme.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/exception.h"

namespace moviedisc::infilexml {

namespace {

// Turns element names into track items and items back into child elements. Reading looks the name
// up in a table of maker functions, creates the item and lets it read the element; writing asks
// the item for its name and lets it fill a new child. Names are compared byte for byte, in the
// table's order.
template <class T>
peru::P<CTrackItem> make() {
    // The pointer is converted to the base type, which gives all makers the one signature that the
    // table needs.
    return peru::newObject<T>();
}

struct SItemKind {
    const char* elementName;
    peru::P<CTrackItem> (*create)();
};

// A name here must equal what getElementName of its class returns, or an item that was written
// could not be read back. A new kind of item needs an entry.
const SItemKind kItemKinds[] = {
    {"video", &make<CVideo>},   {"audio", &make<CAudio>},
    {"filter", &make<CFilter>}, {"theme", &make<CTheme>},
    {"videotracklist", &make<CVideoTracklist>},
    {"loop", &make<CLoop>},     {"effect", &make<CEffect>},
    {"picture", &make<CPicture>},
};

peru::P<CTrackItem> createByName(const char* elementName) {
    for (const SItemKind& kind : kItemKinds)
        if (std::strcmp(kind.elementName, elementName) == 0)
            return kind.create();
    throw peru::CError("unknown track item type");
}

}  // namespace

peru::P<CTrackItem> createTrackItem(const peru::String& elementName) {
    return createByName(codePageBytes(elementName).c_str());
}

peru::P<CTrackItem> readTrackItem(const TiXmlElement& element) {
    // An unknown name throws here, before any item exists.
    peru::P<CTrackItem> item = createByName(element.Value());
    item->readXml(element);
    return item;
}

void writeTrackItem(TiXmlElement& parent, const CTrackItem& item) {
    TiXmlElement* child = new TiXmlElement(codePageBytes(item.getElementName()).c_str());
    // The parent owns the child from here on, so the child is still freed with it if filling it
    // throws.
    parent.LinkEndChild(child);
    item.writeXml(*child);
}

}  // namespace moviedisc::infilexml
