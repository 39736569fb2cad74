// med/effects/i_extra_params.h: a set of named, typed effect parameters that adds
// itself to a filter or effect of the movie description.
#pragma once

#include "peru/i_base.h"
#include "med_export.h"

namespace moviedisc::infilexml {
class CFilter;
}

namespace med {

/// What the movie description writers hand a filter: the generic set
/// (`CExtraParamsImpl`), the Ken Burns values and the random Ken Burns
/// source. Reference counted; confined to the thread that writes.
class MED_EXPORT IExtraParams : public virtual peru::IBase {
public:
    /// Appends the set's parameters to `filter` in the set's order; the set
    /// itself does not change.
    virtual void addToFilter(moviedisc::infilexml::CFilter& filter) = 0;
};

}  // namespace med
