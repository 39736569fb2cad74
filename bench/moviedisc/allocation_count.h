// moviedisc/allocation_count.h: counts every operator new of the process
// (the replacement lives in allocation_count.cpp), to show what a node
// allocates per frame.
#pragma once

#include <cstdint>

namespace nodebench {

/// Allocations made since the program started.
int64_t allocationCount();

}  // namespace nodebench
