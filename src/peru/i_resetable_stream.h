// peru/i_resetable_stream.h: markers, whatever the direction.
#pragma once

#include <cstdint>

#include "peru/i_stream_base.h"
#include "peru/i_stream_marker.h"

namespace peru {

/// Marker operations of a stream, granted by every class that can go back;
/// the direction-specific interfaces repeat them.
class PERU_EXPORT IResetableStream : public virtual IStreamBase {
public:
    /// A marker of the current position.
    virtual P<IStreamMarker> createMarker() = 0;
    /// Returns to the marker's position; a marker of another stream class
    /// raises `CCastError`.
    virtual void reset(IStreamMarker* marker) = 0;
};

}  // namespace peru
