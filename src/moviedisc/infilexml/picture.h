// moviedisc/infilexml/picture.h: a still picture (element "picture") with its
// pan and zoom: start and end points, rotation, shadow and a colour, all in a
// child element "parameter".
#pragma once

#include <cstdint>

#include "moviedisc/infilexml/track_item.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A point of the pan and zoom path.
struct SPoint3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A colour of three 8-bit channels.
struct SColorRGB {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

/// A picture. Writing raises `peru::CError` "picture without uri" when no
/// URI, or one with an empty text, is set: such a document could not be
/// read back. Reading raises
/// `peru::CError` "exspected parameter node for CPicture not found" and
/// "uri not found in CPicture parameter node". Rules of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CPicture : public CTrackItem {
public:
    CPicture();
    ~CPicture() override;

    peru::String getElementName() const override;

    /// Null until set.
    virtual peru::P<peru::IURI> getUri() const;
    /// Keeps a copy of `uri`; null removes the URI.
    virtual void setUri(const peru::IURI* uri);
    virtual bool getShadow() const;
    virtual void setShadow(bool shadow);
    virtual SPoint3D getStart() const;
    virtual SPoint3D getEnd() const;
    virtual void setStart(const SPoint3D& start);
    virtual void setEnd(const SPoint3D& end);
    virtual SColorRGB getColor() const;
    virtual void setColor(const SColorRGB& color);
    virtual double getRotation() const;
    virtual void setRotation(double rotation);

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<peru::IURI> m_uri;
    double m_rotation = 0;
    bool m_shadow = false;
    SPoint3D m_start;
    SPoint3D m_end;
    SColorRGB m_color;
};

}  // namespace moviedisc::infilexml
