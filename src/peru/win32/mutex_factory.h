// peru/win32/mutex_factory.h: recursive mutexes, and named mutexes shared by
// the processes of one user (an advisory lock on a file in the user's private
// runtime folder, so another user can neither block nor take it).
#pragma once

#include "peru/i_mutex_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createMutexFactory`; any thread may use it. Raises nothing
/// except `CError` when the lock file of a named mutex cannot be opened.
class PERU_EXPORT CMutexFactory : public CObject, public virtual IMutexFactory {
public:
    P<IMutex> create() override;
    P<IMutex> createGlobal(const String& name) override;
};

}  // namespace peru::win32
