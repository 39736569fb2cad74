// moviedisc/infilexml/merge_filter.h: the filter preset that merges layers.
#pragma once

#include "moviedisc/infilexml/filter.h"

namespace moviedisc::infilexml {

/// A filter that merges the layers beneath it; no parameters. Rules of
/// `CFilter`.
class MOVIEDISC_INFILEXML_EXPORT CMergeFilter : public CFilter {
public:
    /// Any duration is kept, a negative one included.
    explicit CMergeFilter(double duration);
    ~CMergeFilter() override;
};

}  // namespace moviedisc::infilexml
