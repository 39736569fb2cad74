// moviedisc/infilexml/track_item.h: the base of everything that can stand in
// a track of a movie description, with the item's name written as "id".
#pragma once

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "peru/object.h"
#include "peru/string.h"

namespace moviedisc::infilexml {

/// A track item: a picture, clip, effect, theme, sound, filter, loop or a
/// nested video track list. Made with `new` through `peru::newObject` or a
/// class's `create`, owned by `peru::P`; confined to the thread that uses it.
/// Every subclass reads and writes the name first: written as "id" (UTF-8)
/// when not empty, read from "id" (empty or missing gives the null string).
class MOVIEDISC_INFILEXML_EXPORT CTrackItem : public peru::CObject,
                                              public virtual IInfileXmlNode {
public:
    CTrackItem();
    ~CTrackItem() override;

    /// The element name of the item's class.
    virtual peru::String getElementName() const = 0;
    virtual void setName(const peru::String& name);
    virtual peru::String getName() const;

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::String m_name;
};

}  // namespace moviedisc::infilexml
