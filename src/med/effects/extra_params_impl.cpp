// med/effects/extra_params_impl.cpp: the generic parameter set.
#include "med/effects/extra_params_impl.h"

#include "moviedisc/infilexml/filter.h"

namespace med {

// Collects shared parameter references in a vector and, when a filter is written, asks each for a
// new node in that order; names are not checked for duplicates.
peru::P<CExtraParamsImpl> CExtraParamsImpl::create() {
    return peru::newObject<CExtraParamsImpl>();
}

void CExtraParamsImpl::add(const peru::P<CExtraParamsValue>& value) {
    m_values.push_back(value);
}

void CExtraParamsImpl::addAll(const CExtraParamsImpl& other) {
    // A copy first: adding a set to itself doubles it once.
    std::vector<peru::P<CExtraParamsValue>> values = other.m_values;
    m_values.insert(m_values.end(), values.begin(), values.end());
}

// Scans from the front, so a later value with the same name is reached only through getAt.
peru::P<CExtraParamsValue> CExtraParamsImpl::find(const wxString& name) const {
    for (const peru::P<CExtraParamsValue>& value : m_values)
        if (value->getName() == name)
            return value;
    return {};
}

void CExtraParamsImpl::addToFilter(moviedisc::infilexml::CFilter& filter) {
    for (const peru::P<CExtraParamsValue>& value : m_values)
        filter.addParameter(value->createNode());
}

}  // namespace med
