// kvr/nodekit/usable_cores.h: how many processors this process may run on, for sizing
// worker threads: the affinity mask (taskset, cgroups' cpusets, CI runners) counts, not
// the processors the machine has.
#pragma once

namespace kvr::nodekit {

/// The processors in the calling thread's affinity mask (at least 1); the machine's
/// count when the mask cannot be read. Any thread.
int usableCores();

/// Threads for an encoder that cuts its pictures into slices of macroblock rows for
/// `height` lines: one per usable processor, at most one per row (it cuts no finer) and
/// at most 16.
int sliceThreads(int height);

}  // namespace kvr::nodekit
