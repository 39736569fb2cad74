// peru/thread_manager.h: the global thread manager and the shortcut that
// starts a thread.
#pragma once

#include "peru/i_thread_manager.h"

namespace peru {

/// The global thread manager (a global object of the registry).
PERU_EXPORT const P<IThreadManager>& getThreadManager();
/// A new running thread for `target`, from the global thread manager.
PERU_EXPORT P<IThread> createThread(const SMethodTarget& target);

}  // namespace peru
