// kvr/nodekit/usable_cores.h: how many processors this process may run on, for sizing
// worker threads: the affinity mask (taskset, cgroups' cpusets, CI runners) counts, not
// the processors the machine has.
#pragma once

namespace kvr::nodekit {

/// The processors in the calling thread's affinity mask (at least 1); the machine's
/// count when the mask cannot be read. Any thread.
int usableCores();

}  // namespace kvr::nodekit
