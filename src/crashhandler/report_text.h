// crashhandler/report_text.h: the report's text, built in a buffer allocated
// up front, with formatting that neither allocates nor locks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "crashhandler_export.h"

namespace crashhandler {

/// A bounded text buffer for use inside a signal handler. Made (and its
/// storage allocated) before any fault; confined to the faulting thread while
/// a report is built. Text past the capacity is dropped; nothing throws.
/// Every "\n" appended is stored as "\r\n", the report's line end.
class CRASHHANDLER_EXPORT CReportText {
public:
    explicit CReportText(size_t capacity);
    ~CReportText();
    CReportText(const CReportText&) = delete;
    CReportText& operator=(const CReportText&) = delete;

    void clear() { m_length = 0; }
    const char* data() const { return m_data; }
    size_t length() const { return m_length; }

    /// Appends a zero-terminated text; null appends nothing.
    void append(const char* text);
    /// Appends `text` right-aligned in `width` columns.
    void appendPadded(const char* text, size_t width);
    /// Lower-case hexadecimal with exactly `digits` digits.
    void appendHex(uint64_t value, int digits);
    void appendDecimal(int64_t value);
    /// As printf's "%e": six decimals and a signed exponent of at least two digits.
    void appendScientific(double value);

private:
    void appendChar(char c);

    char* m_data;
    size_t m_capacity;
    size_t m_length = 0;
};

}  // namespace crashhandler
