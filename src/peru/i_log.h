// peru/i_log.h: `ILog`, what a log writer implements and a message source
// calls.
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "peru/i_base.h"
#include "peru/string.h"
#include "peru_export.h"

namespace peru {

/// Message levels; a message passes a log when its level is at least the
/// log's minimum level.
enum ELogLevel : int32_t {
    kLogDebug = 0,
    kLogInfo = 1,
    kLogWarning = 2,
    kLogError = 3,
};

class PERU_EXPORT ILog : public virtual IBase {
public:
    /// Sets the line format; its meaning belongs to the log class.
    virtual void setFormat(const String& component, const String& format) = 0;
    virtual void setMinimumLevel(int32_t level) = 0;
    virtual int32_t getMinimumLevel() = 0;
    /// `time` is in milliseconds since 1970-01-01 on the time manager's
    /// clock; -1 means now.
    virtual void log(int32_t level, const String& component, const String& text, int64_t time) = 0;
    virtual void logDebug(const String& component, const String& text) = 0;
    virtual void logInfo(const String& component, const String& text) = 0;
    virtual void logWarning(const String& component, const String& text) = 0;
    virtual void logError(const String& component, const String& text) = 0;
    /// Logs the error's text as an error.
    virtual void logErrorObject(const String& component, const CException& error) = 0;
};

}  // namespace peru
