// brm/filesystem/bluray/parallel_for.h: the loop that encodes a disc's movies side by side.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <functional>

namespace brm::filesystem::bluray {

/// Runs `body(i)` for i = 0 .. count - 1 on up to `workers` threads, the calling thread
/// being one of them; `workers` 0 means one per hardware thread. Indices are handed out one
/// at a time, so each thread runs one body at once. When a body throws, indices not yet
/// started are skipped, the running ones are waited for, and the first exception is raised
/// again on the calling thread; later ones are dropped. `body` must be safe to call from
/// several threads at once.
BRM_FILESYSTEM_BLURAY_EXPORT void
parallelFor(int32_t count, const std::function<void(int32_t)>& body, int32_t workers = 0);

}  // namespace brm::filesystem::bluray
