// peru/i_resetable_io_stream.h: a read/write stream with markers.
#pragma once

#include <cstdint>

#include "peru/i_io_stream.h"
#include "peru/i_stream_marker.h"

namespace peru {

/// A read/write stream that can go back to a marked position.
class PERU_EXPORT IResetableIOStream : public virtual IIOStream {
public:
    /// A marker of the current position.
    virtual P<IStreamMarker> createMarker() = 0;
    /// Returns to the marker's position; a marker of another stream class
    /// raises `CCastError`.
    virtual void reset(IStreamMarker* marker) = 0;
};

}  // namespace peru
