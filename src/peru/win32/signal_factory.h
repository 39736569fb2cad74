// peru/win32/signal_factory.h: manual-reset signals.
#pragma once

#include "peru/i_signal.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createSignalFactory`, held by the registry; any thread may use it
/// and the signals it makes.
class PERU_EXPORT CSignalFactory : public CObject, public virtual ISignalFactory {
public:
    P<ISignal> create() override;
};

}  // namespace peru::win32
