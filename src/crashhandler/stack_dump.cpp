// crashhandler/stack_dump.cpp: the walk of the faulting thread's stack. The
// unwinder follows the unwind tables, which every module has, also through
// code built without frame pointers (the C library's abort); where it cannot
// reach the faulting frame (a context of another stack), the frame-pointer
// chain is followed by hand: [rbp] holds the caller's frame pointer and
// [rbp + 8] the return address.
#include "crashhandler/stack_dump.h"

#include <fcntl.h>
#include <unistd.h>
#include <unwind.h>

#include "crashhandler/report_text.h"

namespace crashhandler {

namespace {

constexpr int kMaxFrames = 32;
constexpr int kBytesPerLine = 16;
// A frame larger than this is dumped only up to it, so that a damaged chain
// cannot fill the report with one range.
constexpr uint64_t kMaxFrameBytes = 4096;

/// One step of the walk: the address to print and the stack bytes of its
/// frame, from `start` up to `end`.
struct SFrame {
    uint64_t address = 0;
    uint64_t start = 0;
    uint64_t end = 0;
};

struct SFrameList {
    SFrame frames[kMaxFrames];
    int count = 0;
};

/// The unwinder's walk from the signal handler: its own frames and the
/// signal trampoline come first and are passed over up to the frame that
/// faulted, which the unwinder marks as interrupted before its instruction.
struct SUnwindWalk {
    uint64_t faultAddress;
    CMemoryProbe* memory;
    SFrameList* list;
    bool reached = false;
};

_Unwind_Reason_Code takeUnwoundFrame(_Unwind_Context* context, void* argument) {
    SUnwindWalk& walk = *static_cast<SUnwindWalk*>(argument);
    int beforeInstruction = 0;
    const uint64_t address = _Unwind_GetIPInfo(context, &beforeInstruction);
    if (!walk.reached) {
        if (address != walk.faultAddress || !beforeInstruction)
            return _URC_NO_REASON;
        walk.reached = true;
    }
    // The unwinder reads the caller's registers from this frame: a stack
    // pointer that cannot be read ends the walk before it faults.
    const uint64_t stackPointer = _Unwind_GetCFA(context);
    uint64_t probe;
    if (!walk.memory->read(stackPointer, &probe, sizeof probe))
        return _URC_END_OF_STACK;
    SFrameList& list = *walk.list;
    if (list.count > 0)
        list.frames[list.count - 1].end = stackPointer;
    list.frames[list.count++] = {address, stackPointer, stackPointer};
    return list.count == kMaxFrames ? _URC_END_OF_STACK : _URC_NO_REASON;
}

_Unwind_Reason_Code countFrame(_Unwind_Context*, void* argument) {
    ++*static_cast<int*>(argument);
    return _URC_NO_REASON;
}

/// The frame-pointer chain, which stops where it does not lead up the
/// stack: code without frame pointers keeps other values in rbp.
void walkFramePointers(const ucontext_t& context, CMemoryProbe& memory, SFrameList& list) {
    uint64_t framePointer = static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RBP]);
    uint64_t address = static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RIP]);
    while (list.count < kMaxFrames) {
        uint64_t frame[2];  // the caller's frame pointer, the return address
        if (!memory.read(framePointer, frame, sizeof frame))
            break;
        list.frames[list.count++] = {address, framePointer, frame[0]};
        if (frame[0] <= framePointer)
            break;
        framePointer = frame[0];
        address = frame[1];
    }
}

/// False when a byte could not be read, which ends the walk.
bool appendFrame(CReportText& text, const SFrame& frame, CMemoryProbe& memory) {
    text.append("Current Address: ");
    text.appendHex(frame.address, 16);
    text.append("\n");
    uint64_t position = frame.start;
    uint64_t end = frame.end;
    if (end > position && end - position > kMaxFrameBytes)
        end = position + kMaxFrameBytes;
    while (position < end) {
        text.appendHex(position, 16);
        text.append(": ");
        for (int i = 0; i < kBytesPerLine && position < end; ++i, ++position) {
            uint8_t byte;
            if (!memory.read(position, &byte, 1)) {
                text.append("\n");
                return false;
            }
            text.appendHex(byte, 2);
            text.append(" ");
        }
        text.append("\n");
    }
    return true;
}

}  // namespace

CMemoryProbe::CMemoryProbe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_readEnd = ends[0];
        m_writeEnd = ends[1];
    }
}

CMemoryProbe::~CMemoryProbe() {
    if (m_readEnd >= 0)
        close(m_readEnd);
    if (m_writeEnd >= 0)
        close(m_writeEnd);
}

bool CMemoryProbe::read(uint64_t address, void* target, size_t size) {
    if (m_writeEnd < 0 || size > 64 || address == 0)
        return false;
    if (write(m_writeEnd, reinterpret_cast<const void*>(address), size) !=
        static_cast<ssize_t>(size))
        return false;
    return ::read(m_readEnd, target, size) == static_cast<ssize_t>(size);
}

void prepareStackWalk() {
    // The unwinder binds its symbols and finds its tables on first use,
    // which may allocate: that happens here, not in a signal handler.
    int frames = 0;
    _Unwind_Backtrace(&countFrame, &frames);
}

void appendStackDump(CReportText& text, const ucontext_t& context, CMemoryProbe& memory) {
    text.append("Stack Dump:\n");
    SFrameList list;
    SUnwindWalk walk{static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RIP]), &memory, &list};
    _Unwind_Backtrace(&takeUnwoundFrame, &walk);
    if (list.count == 0)
        walkFramePointers(context, memory, list);
    bool readable = true;
    for (int i = 0; i < list.count && readable; ++i) {
        readable = appendFrame(text, list.frames[i], memory);
        text.append("\n");
    }
}

}  // namespace crashhandler
