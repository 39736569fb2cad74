#include "peru/log_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"

namespace peru {

namespace {

bool isAllComponents(const String& component) {
    return component->isNull() || component->isEmpty();
}

}  // namespace

CLogManager::CLogManager() { newMutex(m_mutex); }

CLogManager::~CLogManager() {
    auto* const* buckets = m_components.getBuckets();
    for (int32_t i = 0; buckets && i < m_components.getBucketCount(); ++i)
        for (auto* entry = buckets[i]; entry; entry = entry->next)
            freeList(entry->value);
    m_components.clear();
    freeList(m_allComponents);
}

void CLogManager::freeList(LogList* node) {
    while (node) {
        LogList* next = node->next;
        delete node;
        node = next;
    }
}

void CLogManager::addLog(const String& component, ILog* log) {
    if (!log)
        throw CInvalidArgError("log", "addLog", this);
    CMutexLocker lock(m_mutex);
    auto* node = new LogList{P<ILog>(log), nullptr};
    if (isAllComponents(component)) {
        node->next = m_allComponents;
        m_allComponents = node;
        return;
    }
    LogList* first = nullptr;
    if (m_components.lookup(component, first) && first) {
        // Behind the first node, so that the first registered log stays first.
        node->next = first->next;
        first->next = node;
        return;
    }
    try {
        m_components.insert(component, node);
    } catch (...) {
        delete node;
        throw;
    }
}

void CLogManager::removeLog(const String& component, ILog* log) {
    CMutexLocker lock(m_mutex);
    bool all = isAllComponents(component);
    auto* entry = all ? nullptr : m_components.find(component);
    if (!all && !entry)
        return;
    LogList*& head = all ? m_allComponents : entry->value;
    for (LogList** link = &head; *link; link = &(*link)->next) {
        LogList* node = *link;
        if (node->log.get() != log)
            continue;
        *link = node->next;
        delete node;
        break;
    }
    if (!all && !head)
        m_components.remove(component);
}

void CLogManager::setFormat(const String& component, const String& format) {
    CMutexLocker lock(m_mutex);
    LogList* first = nullptr;
    if (!isAllComponents(component) && m_components.lookup(component, first))
        for (LogList* node = first; node; node = node->next)
            node->log->setFormat(component, format);
    for (LogList* node = m_allComponents; node; node = node->next)
        node->log->setFormat(component, format);
}

void CLogManager::setMinimumLevel(int32_t level) {
    CMutexLocker lock(m_mutex);
    m_minimumLevel = level;
}

int32_t CLogManager::getMinimumLevel() {
    CMutexLocker lock(m_mutex);
    return m_minimumLevel;
}

void CLogManager::log(int32_t level, const String& component, const String& text, int64_t time) {
    CMutexLocker lock(m_mutex);
    if (level < m_minimumLevel)
        return;
    LogList* first = nullptr;
    if (!isAllComponents(component) && m_components.lookup(component, first))
        for (LogList* node = first; node; node = node->next)
            node->log->log(level, component, text, time);
    for (LogList* node = m_allComponents; node; node = node->next)
        node->log->log(level, component, text, time);
}

void CLogManager::logDebug(const String& component, const String& text) {
    log(kLogDebug, component, text, -1);
}

void CLogManager::logInfo(const String& component, const String& text) {
    log(kLogInfo, component, text, -1);
}

void CLogManager::logWarning(const String& component, const String& text) {
    log(kLogWarning, component, text, -1);
}

void CLogManager::logError(const String& component, const String& text) {
    log(kLogError, component, text, -1);
}

void CLogManager::logErrorObject(const String& component, const CException& error) {
    log(kLogError, component, error.getText(), -1);
}

namespace {

P<ILogManager> createLogManager() { return newObject<CLogManager>(); }

}  // namespace

const P<ILogManager>& getLogManager() {
    static char key;
    return getGlobalObject<ILogManager>(&key, &createLogManager);
}

void logError(const String& component, const String& text) {
    getLogManager()->logError(component, text);
}

void logException(const String& component, const CException& error) {
    getLogManager()->logErrorObject(component, error);
}

}  // namespace peru
