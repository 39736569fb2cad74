// crashhandler/stack_dump.cpp: the frame-pointer walk. Both programs build
// with frame pointers, so [rbp] holds the caller's frame pointer and
// [rbp + 8] the return address.
#include "crashhandler/stack_dump.h"

#include <fcntl.h>
#include <unistd.h>

#include "crashhandler/report_text.h"

namespace crashhandler {

namespace {

constexpr int kMaxFrames = 32;
constexpr int kBytesPerLine = 16;
// A frame larger than this is dumped only up to it, so that a damaged chain
// cannot fill the report with one range.
constexpr uint64_t kMaxFrameBytes = 4096;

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

void appendStackDump(CReportText& text, const ucontext_t& context, CMemoryProbe& memory) {
    text.append("Stack Dump:\n");
    uint64_t framePointer = static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RBP]);
    uint64_t address = static_cast<uint64_t>(context.uc_mcontext.gregs[REG_RIP]);
    bool done = false;
    for (int step = 0; step < kMaxFrames && !done; ++step) {
        uint64_t frame[2];  // the caller's frame pointer, the return address
        if (!memory.read(framePointer, frame, sizeof frame))
            break;
        uint64_t position = framePointer;
        uint64_t end = frame[0];
        if (end > position && end - position > kMaxFrameBytes)
            end = position + kMaxFrameBytes;
        text.append("Current Address: ");
        text.appendHex(address, 16);
        text.append("\n");
        while (position < end && !done) {
            text.appendHex(position, 16);
            text.append(": ");
            for (int i = 0; i < kBytesPerLine && position < end; ++i, ++position) {
                uint8_t byte;
                if (!memory.read(position, &byte, 1)) {
                    done = true;
                    break;
                }
                text.appendHex(byte, 2);
                text.append(" ");
            }
            text.append("\n");
        }
        text.append("\n");
        framePointer = frame[0];
        address = frame[1];
    }
}

}  // namespace crashhandler
