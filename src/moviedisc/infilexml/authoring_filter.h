// moviedisc/infilexml/authoring_filter.h: the disc-menu authoring filter
// preset: skin path, plug-in data and the no-alpha switch, in that order.
#pragma once

#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/pass_through.h"
#include "moviedisc/infilexml/string.h"

namespace moviedisc::infilexml {

/// The authoring filter. Rules of `CFilter`.
class MOVIEDISC_INFILEXML_EXPORT CAuthoringFilter : public CFilter {
public:
    explicit CAuthoringFilter(double duration);
    ~CAuthoringFilter() override;

    /// The value of "skinpath".
    void setSkinPath(const peru::String& path);
    /// The text of "plugindata".
    void setPlugindata(const peru::String& text);
    /// The value of "noalpha".
    void setNoAlpha(bool noAlpha);

private:
    peru::P<CString> m_skinPath;
    peru::P<CPassThrough> m_plugindata;
    peru::P<CBoolean> m_noAlpha;
};

}  // namespace moviedisc::infilexml
