// crashhandler/exception_record.h: a fatal signal seen as the exception
// record the report describes (code, flags, address, parameters), and the
// description of each exception code.
#pragma once

#include <cstdint>

#include "crashhandler/i_crash_handler.h"

namespace crashhandler {

/// Exception codes the report knows, by their traditional values.
enum EExceptionCode : uint32_t {
    kDatatypeMisalignment = 0x80000002,
    kBreakpoint = 0x80000003,
    kSingleStep = 0x80000004,
    kAccessViolation = 0xC0000005,
    kInPageError = 0xC0000006,
    kIllegalInstruction = 0xC000001D,
    kFltDenormalOperand = 0xC000008D,
    kFltDivideByZero = 0xC000008E,
    kFltInexactResult = 0xC000008F,
    kFltInvalidOperation = 0xC0000090,
    kFltOverflow = 0xC0000091,
    kFltUnderflow = 0xC0000093,
    kIntDivideByZero = 0xC0000094,
    kIntOverflow = 0xC0000095,
    kPrivInstruction = 0xC0000096,
    kStackOverflow = 0xC00000FD,
    kUnknownSignal = 0xE0000000,
};

struct SExceptionRecord {
    uint32_t code = kUnknownSignal;
    uint32_t flags = 0;    ///< 0 continuable, 1 noncontinuable
    uint64_t address = 0;  ///< the faulting instruction
    int parameterCount = 0;
    /// For memory faults: 1 for a write (0 a read), then the address touched.
    uint64_t parameters[2] = {0, 0};
};

/// Maps the signal and its `si_code` to an exception record. Async-signal-safe.
CRASHHANDLER_EXPORT SExceptionRecord exceptionRecordOf(const SFaultRecord& fault);
/// The description of `code`; "Unknown exception code." for any other.
CRASHHANDLER_EXPORT const char* exceptionText(uint32_t code);

}  // namespace crashhandler
