// med/app/single_instance_guard.h: keeps a second editor of the same user
// from starting.
#pragma once

#include "med_app_export.h"

namespace med {

/// The name of the editor's process-wide lock.
inline constexpr const char16_t* kSingleInstanceMutexName =
    u"{30c8c63c-17d4-4d17-9094-863c9ecda066}";

/// True when another editor process holds the lock (this one must end),
/// false when this process holds it now. The lock is a lock file in the
/// user's runtime folder: the kernel frees it when its holder dies, so an
/// editor that crashed never blocks the next start. When the lock cannot be
/// made at all, one line goes to stderr and this process runs as the only
/// one. Main thread; held until the process ends.
MED_APP_EXPORT bool singleInstanceGuard();

}  // namespace med
