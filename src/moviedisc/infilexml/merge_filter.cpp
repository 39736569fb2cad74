// moviedisc/infilexml/merge_filter.cpp: the merge filter preset.
#include "moviedisc/infilexml/merge_filter.h"

namespace moviedisc::infilexml {

CMergeFilter::CMergeFilter(double duration)
    : CFilter(duration, "mergefilter/filter_merge.filter") {}

CMergeFilter::~CMergeFilter() = default;

}  // namespace moviedisc::infilexml
