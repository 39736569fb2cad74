// med/effects/extra_params_impl.h: the generic parameter set, an ordered list of
// shared typed values that the movie description writers fill.
#pragma once

#include <vector>

#include <wx/string.h>

#include "med/effects/extra_params_value.h"
#include "med/effects/i_extra_params.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// Values in insertion order; a name may occur more than once and a value
/// may sit in several sets at once. Made by `create`, held through `P<>`.
/// Confined to the thread that writes; raises nothing.
class MED_EXPORT CExtraParamsImpl : public peru::CObject, public IExtraParams {
public:
    static peru::P<CExtraParamsImpl> create();

    /// Appends the reference (not null).
    void add(const peru::P<CExtraParamsValue>& value);
    /// Appends every value of `other`, in its order, shared.
    void addAll(const CExtraParamsImpl& other);
    /// The first value whose name equals `name` exactly; null when none.
    peru::P<CExtraParamsValue> find(const wxString& name) const;
    void clear() { m_values.clear(); }
    int getCount() const { return int(m_values.size()); }
    /// 0 <= index < getCount().
    peru::P<CExtraParamsValue> getAt(int index) const { return m_values[size_t(index)]; }

    void addToFilter(moviedisc::infilexml::CFilter& filter) override;

private:
    std::vector<peru::P<CExtraParamsValue>> m_values;
};

}  // namespace med
