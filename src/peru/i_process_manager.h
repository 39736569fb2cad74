// peru/i_process_manager.h: the process-wide list of process factories.
#pragma once

#include "peru/i_process_factory.h"

namespace peru {

/// A process factory that asks its factories in the order they were added
/// and answers the first process one of them starts.
class PERU_EXPORT IProcessManager : public virtual IProcessFactory {
public:
    /// Appends `factory` with a reference of its own.
    virtual void addProcessFactory(IProcessFactory* factory) = 0;
    /// Removes the first entry that is `factory`; nothing when it is absent.
    virtual void removeProcessFactory(IProcessFactory* factory) = 0;
};

}  // namespace peru
