// peru/text_file_log.h: `CTextFileLog`, a log that writes one UTF-8 text line
// per message into a file.
#pragma once

#include "peru/i_log.h"
#include "peru/i_mutex.h"
#include "peru/i_out_stream.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Lines are the format with "%TIMESTAMP%" (local "HH:MM:SS"),
/// "%LOGLEVEL%", "%COMPONENT%" and "%LOG%" replaced, followed by the
/// system's line separator; no byte-order mark. The file is created anew
/// (truncated) and others may read it while it is open. `log` and the level
/// operations hold the log's mutex, so lines of several threads never mix.
/// A file that cannot be opened raises `CFileNotFoundError`; stream errors
/// while writing pass to the caller of `log`.
class PERU_EXPORT CTextFileLog : public CObject, public virtual ILog {
public:
    CTextFileLog(const IURI* file, bool flushEachLine);
    ~CTextFileLog() override;

    /// Replaces the line format; the component is not used.
    void setFormat(const String& component, const String& format) override;
    void setMinimumLevel(int32_t level) override;
    int32_t getMinimumLevel() override;
    void log(int32_t level, const String& component, const String& text, int64_t time) override;
    void logDebug(const String& component, const String& text) override;
    void logInfo(const String& component, const String& text) override;
    void logWarning(const String& component, const String& text) override;
    void logError(const String& component, const String& text) override;
    void logErrorObject(const String& component, const CException& error) override;

    /// "DEBUG", "INFO", "WARNING", "ERROR", or "UNKNOWN" for other levels.
    static String getLevelName(int32_t level);

private:
    String formatLine(int32_t level, const String& component, const String& text, int64_t time);

    P<IMutex> m_mutex;
    P<IOutStream> m_stream;
    P<IURI> m_uri;
    bool m_flushEachLine;
    int32_t m_minimumLevel = kLogInfo;
    /// Guarded by m_mutex: a `String` handle must not be assigned while
    /// another thread reads it.
    String m_format;
};

}  // namespace peru
