// worker/toolkit_start.h: what a production's graphic documents need in the
// worker: the toolkit without windows, the picture loaders and handlers, and
// the factories of the element kinds that documents may name.
#pragma once

namespace worker {

/// Starts the toolkit (no event loop, no window) and registers loaders,
/// handlers and element factories. Without a display the toolkit stays off
/// and one line on stderr says so: productions that draw no graphic
/// document still run.
void startToolkit(const char* programName);

}  // namespace worker
