// moviedisc/infilexml/effect.h: an effect (element "effect"): a transition or
// animation plug-in named by a URI, with float, integer and string
// parameters in a child element "parameter".
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/infilexml/float.h"
#include "moviedisc/infilexml/integer.h"
#include "moviedisc/infilexml/string.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// An effect. Names need not be unique: the find operations answer the
/// first parameter of that name (exact), or null. The get operations raise
/// `peru::CInvalidArgError` for an index outside the list. Without a URI
/// the effect writes an empty "uri", which reads back as a URI made from the
/// empty text. Parameter errors pass through reading. Rules of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CEffect : public CTrackItem {
public:
    CEffect();
    ~CEffect() override;

    peru::String getElementName() const override;

    /// Null until set.
    virtual peru::P<peru::IURI> getUri() const;
    /// Keeps a copy of `uri`; null removes the URI.
    virtual void setUri(const peru::IURI* uri);

    virtual void addFloatParameter(const peru::P<CFloat>& param);
    virtual peru::P<CFloat> findFloatParameter(const peru::String& name) const;
    virtual peru::P<CFloat> getFloatParameter(int32_t index) const;
    virtual int32_t getFloatParameterCount() const;
    virtual bool hasFloatParameter(const peru::String& name) const;

    virtual void addIntegerParameter(const peru::P<CInteger>& param);
    virtual peru::P<CInteger> findIntegerParameter(const peru::String& name) const;
    virtual peru::P<CInteger> getIntegerParameter(int32_t index) const;
    virtual int32_t getIntegerParameterCount() const;
    virtual bool hasIntegerParameter(const peru::String& name) const;

    virtual void addStringParameter(const peru::P<CString>& param);
    virtual peru::P<CString> findStringParameter(const peru::String& name) const;
    virtual peru::P<CString> getStringParameter(int32_t index) const;
    virtual int32_t getStringParameterCount() const;
    virtual bool hasStringParameter(const peru::String& name) const;

    /// Reads the kinds by element name, so their order does not matter.
    void readXml(const TiXmlElement& element) override;
    /// Writes floats, then integers, then strings.
    void writeXml(TiXmlElement& element) const override;

private:
    peru::P<peru::IURI> m_uri;
    std::vector<peru::P<CFloat>> m_floats;
    std::vector<peru::P<CString>> m_strings;
    std::vector<peru::P<CInteger>> m_integers;
};

}  // namespace moviedisc::infilexml
