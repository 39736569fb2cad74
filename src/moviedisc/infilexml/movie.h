// moviedisc/infilexml/movie.h: one movie of a theme (element "movie"): a file
// or a sub-description named by its id.
#pragma once

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "peru/object.h"
#include "peru/string.h"

namespace moviedisc::infilexml {

/// A theme movie; not a track item. Empty texts are not written. Owned by
/// `peru::P`; confined to the thread that uses it.
class MOVIEDISC_INFILEXML_EXPORT CMovie : public peru::CObject, public virtual IInfileXmlNode {
public:
    CMovie();
    ~CMovie() override;

    virtual peru::String getElementName() const;
    peru::String getSource() const { return m_src; }
    void setSource(const peru::String& src) { m_src = src; }
    /// The id of a sub-description of the enclosing description.
    peru::String getInfileId() const { return m_infileId; }
    void setInfileId(const peru::String& id) { m_infileId = id; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    peru::String m_src;
    peru::String m_infileId;
};

}  // namespace moviedisc::infilexml
