// moviedisc/infilexml/filter.h: a filter (element "filter"): a filter plug-in
// named by its file ("src") that runs over the track with its parameters.
// The preset kinds are in *_filter.h; all of them read back as `CFilter`.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/infilexml/filter_param.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A filter with its parameters in order. Every child element is read as a
/// parameter, so reading raises `peru::CError` "unknown filter param type"
/// for any element outside the parameter kinds. `getParameter` raises
/// `peru::CInvalidArgError` for an index outside the list. Rules of
/// `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CFilter : public CTrackItem {
public:
    CFilter();
    /// `duration` in seconds; `src` the plug-in's file.
    CFilter(double duration, const peru::String& src);
    ~CFilter() override;

    peru::String getElementName() const override;

    peru::String getSource() const { return m_src; }
    void setSource(const peru::String& src) { m_src = src; }
    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }

    /// Appends; the filter keeps its own reference. Null is refused.
    void addParameter(const peru::P<CFilterParam>& param);
    void addStringParameter(const peru::String& name, const peru::String& text);
    void addFloatParameter(const peru::String& name, double value);
    int32_t getParameterCount() const { return int32_t(m_params.size()); }
    peru::P<CFilterParam> getParameter(int32_t index) const;

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    double m_duration = 0;
    peru::String m_src;
    std::vector<peru::P<CFilterParam>> m_params;
};

}  // namespace moviedisc::infilexml
