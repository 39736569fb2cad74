// moviedisc/infilexml/black_frame_filter.h: the black frame filter preset.
#pragma once

#include "moviedisc/infilexml/filter.h"

namespace moviedisc::infilexml {

/// A filter that shows black; no parameters. Rules of `CFilter`.
class MOVIEDISC_INFILEXML_EXPORT CBlackFrameFilter : public CFilter {
public:
    /// Any duration is kept, a negative one included.
    explicit CBlackFrameFilter(double duration);
    ~CBlackFrameFilter() override;
};

}  // namespace moviedisc::infilexml
