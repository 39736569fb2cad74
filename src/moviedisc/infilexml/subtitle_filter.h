// moviedisc/infilexml/subtitle_filter.h: the subtitle filter preset, with its
// "plugindata" parameter holding the subtitle texts.
#pragma once

#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/pass_through.h"

namespace moviedisc::infilexml {

/// The subtitle filter. Its src is relative and may be replaced with
/// `setSource`. Rules of `CFilter`.
class MOVIEDISC_INFILEXML_EXPORT CSubtitleFilter : public CFilter {
public:
    /// The duration is set only when it is 0 or more.
    explicit CSubtitleFilter(double duration);
    ~CSubtitleFilter() override;

    virtual peru::String getFilterName() const;
    /// The text of the "plugindata" parameter.
    void setPlugindata(const peru::String& text);

private:
    peru::P<CPassThrough> m_plugindata;
};

}  // namespace moviedisc::infilexml
