// peru/mutex_factory.h: the process-wide mutex factory and the shortcuts that
// make mutexes and signals. The factory is no global object of the registry,
// because the registry needs mutexes to be built.
#pragma once

#include "peru/i_mutex_factory.h"
#include "peru/i_signal.h"

namespace peru {

/// Made on the first call by the platform's creator; safe against
/// concurrent first calls.
PERU_EXPORT const P<IMutexFactory>& getMutexFactory();
PERU_EXPORT P<IMutex> createMutex();
PERU_EXPORT P<IMutex> createGlobalMutex(const String& name);
/// Sets `target` to a new mutex, releasing what it held.
PERU_EXPORT void newMutex(P<IMutex>& target);
/// The global signal factory (a global object of the registry).
PERU_EXPORT const P<ISignalFactory>& getSignalFactory();
/// A new signal from the global signal factory.
PERU_EXPORT P<ISignal> createSignal();

}  // namespace peru
