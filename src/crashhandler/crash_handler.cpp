// crashhandler/crash_handler.cpp: the report layout. Registers are those of
// x86-64: the x87 and FXSAVE groups come from the saved floating-point
// state; fields x86-64 does not save (ES, DS, the x87 data selector) print as
// zero. There are no debug registers and no minidump.
#include "crashhandler/crash_handler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "crashhandler/exception_record.h"

namespace crashhandler {

namespace {

// Room for a report of 32 deep frames; source: 4 KiB frames print as about 17 KiB each.
constexpr size_t kReportCapacity = 1024 * 1024;

// Copies at most `size - 1` characters and takes null as empty text. `strncpy` writes no
// terminator when the text fills the space, hence the explicit one: with a size of 8, "abcdefghij"
// becomes "abcdefg". `size` must be at least 1, or the subtraction wraps.
void copyText(char* target, size_t size, const char* text) {
    std::strncpy(target, text ? text : "", size - 1);
    target[size - 1] = '\0';
}

// `write` may accept only part of the data, so the loop goes on from the first unwritten byte. An
// error or a zero result ends it without a report to the caller, leaving what was written so far.
void writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

// A printed label, padded so the values line up, and the register's index in the saved `gregs`
// array.
struct SRegisterName {
    const char* label;
    int index;
};

}  // namespace

// Answers null when there is no memory for the handler object. The caller ends the handler's life
// with `destroy`.
ICrashHandler* createCrashHandler(const char* productName, const char* version) {
    return new (std::nothrow) CCrashHandler(productName, version);
}

// `PERU_TRACE` is looked up once, here: its presence counts, not its value, and setting it later
// has no effect on this handler. The stack walk is also prepared here, ahead of any call to
// `handleException`.
CCrashHandler::CCrashHandler(const char* productName, const char* version)
    : m_traceToStderr(std::getenv("PERU_TRACE") != nullptr),
      m_report(kReportCapacity),
      m_modules(new CModuleMap) {
    copyText(m_productName, sizeof m_productName, productName);
    copyText(m_version, sizeof m_version, version);
    prepareStackWalk();
}

// Requires an object made with `new`, as `createCrashHandler` does; the handler must not be used
// afterwards.
void CCrashHandler::destroy() { delete this; }

// The report is built in memory first, then copied out. Stderr comes before the file, so a null
// path or a failed `open` still leaves the trace.
void CCrashHandler::handleException(const char* reportPath, const SFaultRecord& fault) {
    buildReport(exceptionRecordOf(fault), fault.context);
    if (m_traceToStderr)
        writeAll(STDERR_FILENO, m_report.data(), m_report.length());
    if (!reportPath)
        return;
    // An earlier report at this path is overwritten. `O_NOFOLLOW` makes the open fail if the last
    // path component is a symbolic link, and mode 0600 applies only when the file is created.
    const int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    writeAll(fd, m_report.data(), m_report.length());
    close(fd);
}

// Starts from an empty text and reloads the module map on each call; the load must come before the
// `find` that names the faulting module. An address in no known module prints an empty name and
// base 0. With a null context the registers and stack dump are left out, but the module list is
// still printed.
void CCrashHandler::buildReport(const SExceptionRecord& record, const ucontext_t* context) {
    CReportText& text = m_report;
    text.clear();
    m_modules->load();
    const SModule* module = m_modules->find(record.address);

    text.append(m_productName);
    text.append(" ");
    text.append(m_version);
    text.append("\n\n\nFatal Exception at 0x");
    text.appendHex(record.address, 16);
    text.append(" (");
    text.append(module ? module->name : "");
    text.append(", base address: 0x");
    text.appendHex(module ? module->base : 0, 16);
    text.append("):\n\n");
    text.append(exceptionText(record.code));
    text.append("\n\n");

    if (record.parameterCount > 0) {
        text.append("Additional Information:\n");
        int first = 0;
        // For an access violation, parameter 0 tells write (nonzero) from read and parameter 1 is
        // the address: {1, 0x10} reports a write at 0x10. An address of zero or all ones gets the
        // fixed line instead, which names no direction.
        if (record.code == kAccessViolation && record.parameterCount >= 2) {
            const uint64_t address = record.parameters[1];
            if (address != 0 && address != UINT64_MAX) {
                text.append(record.parameters[0] != 0 ? "Attempted to write at 0x"
                                                      : "Attempted to read at 0x");
                text.appendHex(address, 16);
                text.append("\n");
            } else {
                text.append("Attempted to read/write at 0x0000000000000000\n");
            }
            // These two are already spelled out, so the raw list goes on from parameter 2; for
            // other codes it starts at 0.
            first = 2;
        }
        for (int i = first; i < record.parameterCount; ++i) {
            text.append("0x");
            text.appendHex(record.parameters[i], 16);
            text.append("\n");
        }
        text.append("\n");
    }

    // Compares the whole value, not single bits: flags of 3 print as unknown although bit 0 is
    // set.
    if (record.flags == 0) {
        text.append("The exception is continuable.");
    } else if (record.flags == 1) {
        text.append("The exception is noncontinuable.");
    } else {
        text.append("Unknown exception flags: 0x");
        text.appendHex(record.flags, 16);
    }
    text.append("\n\nContext:\n\n");
    if (context)
        appendRegisters(*context);
    appendModuleList();
    text.append("\n");
    if (context)
        appendStackDump(text, *context, m_memory);
}

// Appends to `m_report`, the same text `buildReport` is filling, so its position there depends on
// when it is called.
void CCrashHandler::appendRegisters(const ucontext_t& context) {
    CReportText& text = m_report;
    const greg_t* registers = context.uc_mcontext.gregs;
    auto line = [&text](const char* label, uint64_t value) {
        text.append(label);
        text.append("0x");
        text.appendHex(value, 16);
        text.append("\n");
    };
    // May be null when no floating-point state was saved; then both the x87 group and the extended
    // registers are left out and the rest still prints.
    const _libc_fpstate* fpu = context.uc_mcontext.fpregs;
    if (fpu) {
        text.append("Floating Point State:\n");
        line("Control:      ", fpu->cwd);
        line("Status:       ", fpu->swd);
        // FXSAVE keeps the short form of the tag word, one bit per register, set when the register
        // is in use.
        line("Tag:          ", fpu->ftw);
        line("ErrorOffset:  ", fpu->rip);
        line("DataOffset:   ", fpu->rdp);
        line("DataSelector: ", 0);
        text.append("Registers:\n");
        for (int i = 0; i < 8; ++i) {
            double value;
            std::memcpy(&value, fpu->_st[i].significand, sizeof value);
            text.append("  ");
            text.appendDecimal(i);
            text.append(": ");
            text.appendScientific(value);
            text.append("\n");
        }
        line("Cr0NpxState: ", 0);
    }

    // cs, gs, fs and ss share one word, 16 bits each from the lowest.
    const auto segments = static_cast<uint64_t>(registers[REG_CSGSFS]);
    text.append("Segment registers:\n");
    line("GS: ", (segments >> 16) & 0xFFFF);
    line("FS: ", (segments >> 32) & 0xFFFF);
    line("ES: ", 0);
    line("DS: ", 0);

    // Table order is print order. RBP, RIP and RSP are missing here because they are printed with
    // the control registers below.
    static const SRegisterName kIntegerRegisters[] = {
        {"RAX: ", REG_RAX}, {"RBX: ", REG_RBX}, {"RCX: ", REG_RCX}, {"RDX: ", REG_RDX},
        {"RDI: ", REG_RDI}, {"RSI: ", REG_RSI}, {"R8:  ", REG_R8},  {"R9:  ", REG_R9},
        {"R10: ", REG_R10}, {"R11: ", REG_R11}, {"R12: ", REG_R12}, {"R13: ", REG_R13},
        {"R14: ", REG_R14}, {"R15: ", REG_R15},
    };
    text.append("Integer registers:\n");
    for (const SRegisterName& reg : kIntegerRegisters)
        line(reg.label, static_cast<uint64_t>(registers[reg.index]));

    text.append("Control registers:\n");
    line("RBP:    ", static_cast<uint64_t>(registers[REG_RBP]));
    line("RIP:    ", static_cast<uint64_t>(registers[REG_RIP]));
    line("RSP:    ", static_cast<uint64_t>(registers[REG_RSP]));
    // A worked word: 0x002B000000000033 gives CS 0x33 from the low 16 bits and SS 0x2B after the
    // shift by 48, with GS and FS both 0.
    line("SegCS:  ", segments & 0xFFFF);
    line("SegSS:  ", (segments >> 48) & 0xFFFF);
    line("EFlags: ", static_cast<uint64_t>(registers[REG_EFL]));

    if (fpu) {
        // The whole FXSAVE area: x87 state, MXCSR and the sixteen XMM registers.
        const auto* bytes = reinterpret_cast<const uint8_t*>(fpu);
        text.append("Extended registers:");
        for (int i = 0; i < 512; ++i) {
            // Gives 32 rows of 16 bytes in groups of four. The test for 16 must come first, since
            // its multiples are also multiples of 4: bytes 4, 8 and 12 get a space, byte 16 a new
            // row.
            if (i % 16 == 0)
                text.append("\n");
            else if (i % 4 == 0)
                text.append(" ");
            text.appendHex(bytes[i], 2);
        }
        text.append("\n\n");
    }
}

// Relies on the map that `buildReport` has just loaded. An empty map leaves out the heading too.
void CCrashHandler::appendModuleList() {
    if (m_modules->count() == 0)
        return;
    CReportText& text = m_report;
    text.append("Module Addresses:\n");
    for (size_t i = 0; i < m_modules->count(); ++i) {
        const SModule& module = m_modules->at(i);
        text.appendPadded(module.name, 12);
        text.append(" : ");
        text.appendHex(module.base, 16);
        text.append("-");
        text.appendHex(module.end, 16);
        text.append("\n");
    }
}

}  // namespace crashhandler
