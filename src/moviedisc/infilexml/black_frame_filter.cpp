// moviedisc/infilexml/black_frame_filter.cpp: the black frame filter preset.
#include "moviedisc/infilexml/black_frame_filter.h"

namespace moviedisc::infilexml {

CBlackFrameFilter::CBlackFrameFilter(double duration)
    : CFilter(duration, "blackframefilter/filter_blackframe.filter") {}

CBlackFrameFilter::~CBlackFrameFilter() = default;

}  // namespace moviedisc::infilexml
