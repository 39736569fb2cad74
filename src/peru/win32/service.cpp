// peru/win32/service.cpp: the start and stop sequences with their waits.
#include "peru/win32/service.h"

#include <algorithm>
#include <cstdio>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

constexpr uint32_t kDefaultTimeout = 30000;
constexpr uint32_t kMinimumTimeout = 1000;

bool isSettled(uint32_t state) {
    return state == kServiceStopped || state == kServiceRunning || state == kServicePaused;
}

}  // namespace

CService::CService(const String& name) : CService(name, createPlatformServiceBackend()) {}

CService::CService(const String& name, std::shared_ptr<IServiceBackend> backend)
    : m_name(name), m_backend(std::move(backend)) {}

// `format` holds at most one "%s" (the name) before at most one "%d".
void CService::trace(const char* format, uint32_t number) {
    std::string text = format;
    size_t name = text.find("%s");
    if (name != std::string::npos)
        text.replace(name, 2, toUTF8Bytes(m_name));
    size_t value = text.find("%d");
    if (value != std::string::npos)
        text.replace(value, 2, std::to_string(number));
    m_backend->debugOutput(text);
}

bool CService::openForControl() {
    if (uint32_t error = m_backend->connect(true)) {
        m_lastError = error;
        trace("CService::Start -> OpenSCManager failed (%d)\n", error);
        return false;
    }
    if (uint32_t error = m_backend->openService(m_name, true)) {
        m_lastError = error;
        trace("CService::Start -> OpenService failed (%d)\n", error);
        return false;
    }
    return true;
}

uint32_t CService::readState(bool wait, uint32_t timeoutMs) {
    const uint64_t start = m_backend->ticks();
    timeoutMs = std::max(timeoutMs, kMinimumTimeout);
    SServiceStatus status;
    if (uint32_t error = m_backend->queryStatus(m_name, status)) {
        m_lastError = error;
        trace("CService::GetRealServiceState -> QueryServiceStatusEx failed (%d)\n", error);
        return 0;
    }
    if (!wait || isSettled(status.state))
        return status.state;
    for (;;) {
        m_backend->sleep(std::clamp<uint32_t>(status.waitHint / 10, 1000, 10000));
        const uint32_t previous = status.state;
        if (uint32_t error = m_backend->queryStatus(m_name, status)) {
            m_lastError = error;
            trace("CService::GetRealServiceState -> QueryServiceStatusEx failed (%d)\n", error);
            return 0;
        }
        if (m_backend->ticks() - start > timeoutMs) {
            m_lastError = kErrorServiceRequestTimeout;
            trace("CService::GetRealServiceState -> QueryServiceStatusEx timed out (%d)\n",
                  kErrorServiceRequestTimeout);
            return previous;
        }
        if (isSettled(status.state))
            return status.state;
    }
}

uint32_t CService::getState(bool wait, uint32_t timeoutMs) {
    timeoutMs = std::max(timeoutMs, kMinimumTimeout);
    if (uint32_t error = m_backend->connect(false)) {
        m_lastError = error;
        trace("CService::getState -> OpenSCManager failed (%d)\n", error);
        return 0;
    }
    if (uint32_t error = m_backend->openService(m_name, false)) {
        m_lastError = error;
        trace("CService::getState -> OpenService failed (%d)\n", error);
        return 0;
    }
    uint32_t state = readState(wait, timeoutMs);
    trace("CService::getState (%s) -> Returned: %d\n", state);
    return state;
}

int CService::isRunning() {
    uint32_t state = getState(false, kDefaultTimeout);
    return state == 0 ? 0 : (state == kServiceStopped ? 2 : 1);
}

int CService::isStopped() {
    uint32_t state = getState(false, kDefaultTimeout);
    return state == 0 ? 0 : (state == kServiceStopped ? 1 : 2);
}

uint32_t CService::getLastError() { return m_lastError; }

bool CService::Start() {
    uint32_t state = getState(true, kDefaultTimeout);
    if (state == kServiceRunning)
        return true;
    if (state == kServicePaused && !Stop())
        return false;
    if (!openForControl())
        return false;
    state = readState(false, kDefaultTimeout);
    if (state == 0)
        return false;
    if (state != kServiceStopped) {
        m_lastError = kErrorServiceAlreadyRunning;
        trace("CService::Start (%s) -> service already running\n");
        return false;
    }
    if (uint32_t error = m_backend->startService(m_name)) {
        m_lastError = error;
        trace("CService::Start (%s) -> can not start (%d)\n", error);
        return false;
    }
    if (readState(true, kDefaultTimeout) == kServiceRunning) {
        trace("CService::Start (%s) -> success\n");
        return true;
    }
    m_lastError = kErrorServiceRequestTimeout;
    trace("CService::Start (%s) -> start wait timeout\n");
    return false;
}

bool CService::Stop() {
    if (getState(true, kDefaultTimeout) == kServiceStopped)
        return true;
    if (!openForControl())
        return false;
    stopDependants();
    if (uint32_t error = m_backend->stopService(m_name)) {
        m_lastError = error;
        trace("CService::Stop (%s) -> can not stop (%d)\n", error);
        return false;
    }
    if (readState(true, kDefaultTimeout) == kServiceStopped) {
        trace("CService::Stop (%s) -> success\n");
        return true;
    }
    m_lastError = kErrorServiceRequestTimeout;
    trace("CService::Stop (%s) -> stop wait timeout\n");
    return false;
}

// All dependants together get the default time-out.
bool CService::stopDependants() {
    const uint64_t start = m_backend->ticks();
    std::vector<String> dependants;
    if (m_backend->listActiveDependants(m_name, dependants) != 0)
        return false;
    for (const String& dependant : dependants) {
        if (m_backend->openService(dependant, true) != 0)
            return false;
        if (m_backend->stopService(dependant) != 0)
            return false;
        SServiceStatus status;
        if (m_backend->queryStatus(dependant, status) != 0)
            return false;
        while (status.state != kServiceStopped) {
            m_backend->sleep(status.waitHint);
            if (m_backend->queryStatus(dependant, status) != 0)
                return false;
            if (status.state == kServiceStopped)
                break;
            if (m_backend->ticks() - start > kDefaultTimeout)
                return false;
        }
    }
    return true;
}

}  // namespace peru::win32
