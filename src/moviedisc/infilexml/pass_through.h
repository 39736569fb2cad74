// moviedisc/infilexml/pass_through.h: the parameter kind "passthrough": a
// text handed to a filter plug-in as the element's text.
#pragma once

#include "moviedisc/infilexml/filter_param.h"

namespace moviedisc::infilexml {

/// Name and text empty when new. The text is written as a text node that
/// TinyXML escapes; TinyXML condenses white space when reading (leading and
/// trailing blanks lost, inner runs read as one), so a text with blanks at
/// its ends is written as CDATA instead and comes back as written; inner runs
/// of a text written as a text node still read as one blank. An element
/// without text reads the null string. Rules of `CFilterParam`.
class MOVIEDISC_INFILEXML_EXPORT CPassThrough : public CFilterParam {
public:
    CPassThrough();
    CPassThrough(const peru::String& name, const peru::String& text);
    ~CPassThrough() override;

    peru::String getElementName() const override;
    peru::String getText() const { return m_text; }
    void setText(const peru::String& text) { m_text = text; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::String m_text;
};

}  // namespace moviedisc::infilexml
