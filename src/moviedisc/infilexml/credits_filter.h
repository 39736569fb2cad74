// moviedisc/infilexml/credits_filter.h: the credits filter preset, whose
// pages travel as numbered plug-in data entries after the other parameters.
#pragma once

#include <vector>

#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/pass_through.h"

namespace moviedisc::infilexml {

/// The credits filter. Each page added is a "passthrough" named
/// "plugindata_<n>", n counting from 0, written after the ordinary
/// parameters. Rules of `CFilter`.
class MOVIEDISC_INFILEXML_EXPORT CCreditsFilter : public CFilter {
public:
    /// The duration is set only when it is 0 or more.
    explicit CCreditsFilter(double duration);
    ~CCreditsFilter() override;

    virtual peru::String getFilterName() const;
    /// Appends a page's text as the next plug-in data entry.
    void addPlugindata(const peru::String& text);

    /// Reads like `CFilter`, then also keeps every "passthrough" child as a
    /// plug-in data entry.
    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    std::vector<peru::P<CPassThrough>> m_plugindata;
};

}  // namespace moviedisc::infilexml
