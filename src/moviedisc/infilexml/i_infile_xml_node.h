// moviedisc/infilexml/i_infile_xml_node.h: what every object of a movie
// description does: it reads itself from, and writes itself into, a TinyXML
// element that its caller created and named.
#pragma once

#include "moviedisc_infilexml_export.h"
#include "peru/i_base.h"

class TiXmlElement;

namespace moviedisc::infilexml {

/// One node of a movie description. The caller chooses the element name (from
/// the object's element name or a fixed one) and the class (from the element
/// name when reading). Objects are confined to the thread that uses them.
class MOVIEDISC_INFILEXML_EXPORT IInfileXmlNode : public virtual peru::IBase {
public:
    /// Fills a new object from `element`: fields from the attributes present,
    /// lists appended to. Raises `peru::CError` for content it cannot read;
    /// the object is then partly filled and should be dropped.
    virtual void readXml(const TiXmlElement& element) = 0;
    /// Adds this object's attributes and child elements to `element`.
    virtual void writeXml(TiXmlElement& element) const = 0;
};

}  // namespace moviedisc::infilexml
