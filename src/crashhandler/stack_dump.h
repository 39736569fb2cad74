// crashhandler/stack_dump.h: the report's stack dump, a walk of the faulting
// thread's stack in which every read of its bytes is checked first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <signal.h>

#include "crashhandler_export.h"

namespace crashhandler {

class CReportText;

/// Copies memory that may not be readable, through a pipe: the kernel answers
/// EFAULT instead of faulting. Made before any fault (it opens the pipe);
/// confined to the faulting thread while a report is built.
class CRASHHANDLER_EXPORT CMemoryProbe {
public:
    CMemoryProbe();
    ~CMemoryProbe();
    CMemoryProbe(const CMemoryProbe&) = delete;
    CMemoryProbe& operator=(const CMemoryProbe&) = delete;

    /// Copies `size` bytes (at most 64) from `address`; false when any is unreadable.
    bool read(uint64_t address, void* target, size_t size);

private:
    int m_readEnd = -1;
    int m_writeEnd = -1;
};

/// Readies the unwinder before any fault; called once, outside signal handlers.
CRASHHANDLER_EXPORT void prepareStackWalk();

/// Appends "Stack Dump:" and at most 32 frames, each with its address (the
/// faulting one, then the return addresses) and its frame's stack bytes.
/// Async-signal-safe once `prepareStackWalk` ran.
void appendStackDump(CReportText& text, const ucontext_t& context, CMemoryProbe& memory);

}  // namespace crashhandler
