// peru/win32/creators.h: the creators that the base library's accessors call
// to make the platform's objects.
#pragma once

#include "peru/i_mutex_factory.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace peru::win32 {

PERU_EXPORT P<IMutexFactory> createMutexFactory();
PERU_EXPORT P<ISignalFactory> createSignalFactory();

}  // namespace peru::win32
