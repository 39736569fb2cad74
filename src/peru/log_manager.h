// peru/log_manager.h: `CLogManager`, the process's fan-out of log messages,
// reached through `getLogManager`.
#pragma once

#include "peru/i_log_manager.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/simple_hash_table.h"

namespace peru {

/// Keeps a list of logs per component and one for all components. A message
/// goes to the logs of its component in list order, then to the logs of all
/// components. Every operation holds the manager's mutex for its whole run,
/// including the calls into the logs, so each log receives the messages of
/// concurrent threads one after the other.
class PERU_EXPORT CLogManager : public CObject, public virtual ILogManager {
public:
    CLogManager();
    ~CLogManager() override;

    void setFormat(const String& component, const String& format) override;
    void setMinimumLevel(int32_t level) override;
    int32_t getMinimumLevel() override;
    void log(int32_t level, const String& component, const String& text, int64_t time) override;
    void logDebug(const String& component, const String& text) override;
    void logInfo(const String& component, const String& text) override;
    void logWarning(const String& component, const String& text) override;
    void logError(const String& component, const String& text) override;
    void logErrorObject(const String& component, const CException& error) override;

    void addLog(const String& component, ILog* log) override;
    void removeLog(const String& component, ILog* log) override;

    /// A list node; holds a reference to its log.
    struct LogList {
        P<ILog> log;
        LogList* next;
    };

private:
    static void freeList(LogList* node);

    P<IMutex> m_mutex;
    TSimpleHashTable<String, LogList*> m_components;
    LogList* m_allComponents = nullptr;
    int32_t m_minimumLevel = kLogInfo;
};

/// The process's log manager, made on first request.
PERU_EXPORT const P<ILogManager>& getLogManager();

/// An error message (level 3) of `component` through the process's log
/// manager.
PERU_EXPORT void logError(const String& component, const String& text);
/// An error object's text at level 3 through the process's log manager.
PERU_EXPORT void logException(const String& component, const CException& error);

}  // namespace peru
