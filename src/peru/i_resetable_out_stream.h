// peru/i_resetable_out_stream.h: an output stream with markers.
#pragma once

#include <cstdint>

#include "peru/i_out_stream.h"
#include "peru/i_stream_marker.h"

namespace peru {

/// An output stream that can go back to a marked position.
class PERU_EXPORT IResetableOutStream : public virtual IOutStream {
public:
    /// A marker of the current position.
    virtual P<IStreamMarker> createMarker() = 0;
    /// Returns to the marker's position; a marker of another stream class
    /// raises `CCastError`.
    virtual void reset(IStreamMarker* marker) = 0;
};

}  // namespace peru
