// peru/i_stream_manager.h: the stream factory that asks other factories.
#pragma once

#include "peru/i_stream_factory.h"

namespace peru {

/// A stream factory over a list of factories, asked in the order they were
/// added; the first stream made is the answer. Reached through
/// `getStreamManager` (stream_manager.h).
class PERU_EXPORT IStreamManager : public virtual IStreamFactory {
public:
    /// Appends the factory (one reference); the same one may be added twice.
    virtual void addStreamFactory(IStreamFactory* factory) = 0;
    /// Removes the first entry of this factory; nothing when it is absent.
    virtual void removeStreamFactory(IStreamFactory* factory) = 0;
};

}  // namespace peru
