// moviedisc/infilexml/authoring_filter.cpp: the authoring filter preset.
#include "moviedisc/infilexml/authoring_filter.h"

namespace moviedisc::infilexml {

// Builds a filter with a fixed source and three named parameters, which start as null texts and
// false. The object keeps a handle to each parameter, so the setters reach it directly instead of
// searching by name.
CAuthoringFilter::CAuthoringFilter(double duration)
    : CFilter(duration, "authoringfilter/filter_authoring.filter"),
      m_skinPath(peru::newObject<CString>("skinpath", peru::String(peru::SNull()))),
      m_plugindata(peru::newObject<CPassThrough>("plugindata", peru::String(peru::SNull()))),
      m_noAlpha(peru::newObject<CBoolean>("noalpha", false)) {
    // The order of these calls is the parameter order: skinpath, plugindata, noalpha.
    addParameter(m_skinPath);
    addParameter(m_plugindata);
    addParameter(m_noAlpha);
}

CAuthoringFilter::~CAuthoringFilter() = default;

void CAuthoringFilter::setSkinPath(const peru::String& path) { m_skinPath->setValue(path); }

void CAuthoringFilter::setPlugindata(const peru::String& text) { m_plugindata->setText(text); }

void CAuthoringFilter::setNoAlpha(bool noAlpha) { m_noAlpha->setValue(noAlpha); }

}  // namespace moviedisc::infilexml
