// moviedisc/infilexml/subtitle_filter.cpp: the subtitle filter preset.
#include "moviedisc/infilexml/subtitle_filter.h"

namespace moviedisc::infilexml {

// Sets up a filter with a fixed source and a single parameter that starts with the null text. The
// constructor hands that parameter to the base and keeps its own pointer to it, through which
// setPlugindata changes the text.
CSubtitleFilter::CSubtitleFilter(double duration)
    : m_plugindata(peru::newObject<CPassThrough>("plugindata", peru::String(peru::SNull()))) {
    setSource("subtitlefilter/filter_subtitle.filter");
    if (duration >= 0)
        setDuration(duration);
    addParameter(m_plugindata);
}

CSubtitleFilter::~CSubtitleFilter() = default;

peru::String CSubtitleFilter::getFilterName() const { return "subtitlefilter"; }

void CSubtitleFilter::setPlugindata(const peru::String& text) { m_plugindata->setText(text); }

}  // namespace moviedisc::infilexml
