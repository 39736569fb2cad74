// peru/i_stream_marker.h: a remembered position of a resetable stream.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Made by `createMarker`; each stream class derives its own marker
/// interface from it with a `getPosition`.
class PERU_EXPORT IStreamMarker : public virtual IBase {
public:
    /// Gives up the marker's hold on its stream.
    virtual void detach() = 0;
};

}  // namespace peru
