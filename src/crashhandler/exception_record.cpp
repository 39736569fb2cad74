// crashhandler/exception_record.cpp: signal codes to exception codes, and
// their texts. A fault touching memory next to the stack pointer is the stack
// running into its guard page.
#include "crashhandler/exception_record.h"

namespace crashhandler {

namespace {

// The kernel's page-fault error code: bit 1 set for a write.
constexpr uint64_t kWriteFault = 0x2;
// How far below (or above) the stack pointer a fault counts as an overflow.
constexpr uint64_t kStackGuardReach = 64 * 1024;

// The text is a string literal, so the pointer that exceptionText hands out stays valid and needs
// no freeing.
struct SCodeText {
    uint32_t code;
    const char* text;
};

// Searched from the top; the order carries no meaning as long as no code appears twice. The rows
// with bare numbers, and kFltDenormalOperand, describe codes that exceptionRecordOf does not
// produce. kUnknownSignal has no row, so it gets the fallback text.
const SCodeText kCodeTexts[] = {
    {kDatatypeMisalignment,
     "The thread tried to read or write data that is misaligned on hardware that does not "
     "provide alignment. For example, 16-bit values must be aligned on 2-byte boundaries; "
     "32-bit values on 4-byte boundaries, and so on."},
    {kBreakpoint, "A breakpoint was encountered."},
    {kSingleStep,
     "A trace trap or other single-instruction mechanism signaled that one instruction has "
     "been executed."},
    {kAccessViolation,
     "The thread tried to read from or write to a virtual address for which it does not have "
     "the appropriate access."},
    {kInPageError,
     "The thread tried to access a page that was not present, and the system was unable to "
     "load the page. For example, this exception might occur if a network connection is lost "
     "while running a program over the network."},
    {kIllegalInstruction, "The thread tried to execute an invalid instruction."},
    {0xC0000025,
     "The thread tried to continue execution after a noncontinuable exception occurred."},
    {0xC0000026,
     "An exception handler returned an invalid disposition to the exception dispatcher. "
     "Programmers using a high-level language such as C should never encounter this "
     "exception."},
    {0xC000008C,
     "The thread tried to access an array element that is out of bounds and the underlying "
     "hardware supports bounds checking."},
    {kFltDenormalOperand,
     "One of the operands in a floating-point operation is denormal. A denormal value is one "
     "that is too small to represent as a standard floating-point value."},
    {kFltDivideByZero,
     "The thread tried to divide a floating-point value by a floating-point divisor of zero."},
    {kFltInexactResult,
     "The result of a floating-point operation cannot be represented exactly as a decimal "
     "fraction."},
    {kFltInvalidOperation,
     "This exception represents any floating-point exception not included in this list."},
    {kFltOverflow,
     "The exponent of a floating-point operation is greater than the magnitude allowed by the "
     "corresponding type."},
    {0xC0000092,
     "The stack overflowed or underflowed as the result of a floating-point operation."},
    {kFltUnderflow,
     "The exponent of a floating-point operation is less than the magnitude allowed by the "
     "corresponding type."},
    {kIntDivideByZero,
     "The thread tried to divide an integer value by an integer divisor of zero."},
    {kIntOverflow,
     "The result of an integer operation caused a carry out of the most significant bit of "
     "the result."},
    {kPrivInstruction,
     "The thread tried to execute an instruction whose operation is not allowed in the "
     "current machine mode."},
    {kStackOverflow, "The thread used up its stack."},
};

// Translates the si_code of a SIGFPE. FPE_FLTINV and every code without a case of its own end as
// kFltInvalidOperation, so the result always has a row in kCodeTexts.
uint32_t fpeCode(int siCode) {
    switch (siCode) {
    case FPE_INTDIV: return kIntDivideByZero;
    case FPE_INTOVF: return kIntOverflow;
    case FPE_FLTDIV: return kFltDivideByZero;
    case FPE_FLTOVF: return kFltOverflow;
    case FPE_FLTUND: return kFltUnderflow;
    case FPE_FLTRES: return kFltInexactResult;
    default: return kFltInvalidOperation;
    }
}

// Subtracts the smaller address from the larger, since an unsigned difference would wrap
// otherwise. With the stack pointer at 0x7ffe1000, a touch at 0x7ffe0ff8 is 8 bytes away and
// counts; a distance of exactly 65536 does not.
bool isNearStackPointer(uint64_t address, uint64_t stackPointer) {
    uint64_t distance = address > stackPointer ? address - stackPointer : stackPointer - address;
    return distance < kStackGuardReach;
}

}  // namespace

// Starts from the default record (kUnknownSignal, continuable, no parameters) and overwrites only
// what the signal tells. Without info that default is returned unchanged. Without a context the
// address stays 0 and a SIGSEGV becomes a read access violation, since neither the write bit nor
// the stack pointer is known.
SExceptionRecord exceptionRecordOf(const SFaultRecord& fault) {
    SExceptionRecord record;
    if (!fault.info)
        return record;
    const siginfo_t& info = *fault.info;
    const mcontext_t* machine = fault.context ? &fault.context->uc_mcontext : nullptr;
    record.address = machine ? static_cast<uint64_t>(machine->gregs[REG_RIP]) : 0;
    // A signal sent by a process (kill, raise) names no faulting address.
    const int signal = info.si_code <= 0 ? SIGABRT : info.si_signo;
    const auto touched = reinterpret_cast<uint64_t>(info.si_addr);
    // A signal sent by a process was turned into SIGABRT above, which has no case here. A SIGSEGV
    // sent with kill therefore lands in the default branch, and its si_addr is not used.
    switch (signal) {
    case SIGSEGV: {
        // An error code of 6 has bit 1 set and means a write; 4 means a read.
        const bool write = machine && (machine->gregs[REG_ERR] & kWriteFault) != 0;
        const bool overflow =
            machine && isNearStackPointer(touched, static_cast<uint64_t>(machine->gregs[REG_RSP]));
        record.code = overflow ? kStackOverflow : kAccessViolation;
        // Filled in for a stack overflow as well; other signals leave the count at 0.
        record.parameterCount = 2;
        record.parameters[0] = write ? 1 : 0;
        record.parameters[1] = touched;
        break;
    }
    case SIGBUS:
        // Other bus errors, such as touching a mapped file beyond its end, count as a page that
        // could not be loaded.
        record.code = info.si_code == BUS_ADRALN ? kDatatypeMisalignment : kInPageError;
        break;
    case SIGILL:
        record.code = info.si_code == ILL_PRVOPC ? kPrivInstruction : kIllegalInstruction;
        break;
    case SIGFPE: record.code = fpeCode(info.si_code); break;
    case SIGTRAP:
        // With an int3 at 0x401000 the saved instruction pointer is 0x401001, and the record gets
        // 0x401000. Only the record is adjusted; the context keeps the later address. The test for
        // zero keeps the decrement from wrapping.
        record.code = info.si_code == TRAP_TRACE ? kSingleStep : kBreakpoint;
        // The processor reports the instruction after "int3"; name the "int3".
        if (info.si_code == SI_KERNEL && record.address != 0)
            --record.address;
        break;
    default:
        // An abort, or any signal sent on purpose, cannot be continued.
        record.flags = 1;
        break;
    }
    return record;
}

const char* exceptionText(uint32_t code) {
    for (const SCodeText& entry : kCodeTexts)
        if (entry.code == code)
            return entry.text;
    return "Unknown exception code.";
}

}  // namespace crashhandler
