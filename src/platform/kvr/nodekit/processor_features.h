// kvr/nodekit/processor_features.h: which wider instruction sets this processor runs, for
// pixel loops that choose their road once. The build targets plain x86-64.
#pragma once

namespace kvr::nodekit {

/// True when the processor runs AVX2. Any thread, any time (also from a static's
/// initialiser).
bool processorHasAvx2();

}  // namespace kvr::nodekit
