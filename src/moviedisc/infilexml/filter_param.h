// moviedisc/infilexml/filter_param.h: the base of the typed parameters of
// filters and effects, each written as an element named by its kind with
// its "name" first; and the factory that makes a kind from its element name.
#pragma once

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace moviedisc::infilexml {

/// One named parameter. "name" is code-page text, always written (an empty
/// name gives an empty attribute) and read as the null string when missing.
/// Made with `peru::newObject`, owned by `peru::P`; confined to the thread
/// that uses it.
class MOVIEDISC_INFILEXML_EXPORT CFilterParam : public peru::CObject,
                                                public virtual IInfileXmlNode {
public:
    ~CFilterParam() override;

    /// The element name of the kind ("float", "string", ...).
    virtual peru::String getElementName() const = 0;
    peru::String getName() const { return m_name; }
    void setName(const peru::String& name) { m_name = name; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

protected:
    CFilterParam();
    explicit CFilterParam(const peru::String& name);

private:
    peru::String m_name;
};

/// A new parameter of the kind `elementName` stands for ("string",
/// "passthrough", "boolean", "bool", "uri", "float", "integer", compared
/// exactly), made with its default constructor. Raises `peru::CError`
/// "unknown filter param type" for any other name.
MOVIEDISC_INFILEXML_EXPORT peru::P<CFilterParam> createFilterParam(const peru::String& elementName);

/// The parameter that `element` describes, read from it.
MOVIEDISC_INFILEXML_EXPORT peru::P<CFilterParam> readFilterParam(const TiXmlElement& element);

/// Appends a child element named by the parameter's kind to `parent` and
/// lets the parameter fill it.
MOVIEDISC_INFILEXML_EXPORT void writeFilterParam(TiXmlElement& parent, const CFilterParam& param);

}  // namespace moviedisc::infilexml
