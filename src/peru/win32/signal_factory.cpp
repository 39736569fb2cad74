// peru/win32/signal_factory.cpp: a signal is a flag under a mutex with a
// condition variable.
#include "peru/win32/signal_factory.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "peru/win32/creators.h"

namespace peru::win32 {

namespace {

class CSignal : public CObject, public virtual ISignal {
public:
    void set() override {
        {
            std::lock_guard<std::mutex> locked(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    void reset() override {
        std::lock_guard<std::mutex> locked(m_mutex);
        m_set = false;
    }
    bool wait(int64_t timeoutMs) override {
        std::unique_lock<std::mutex> locked(m_mutex);
        // Only a test: a timed wait whose time is already up still enters
        // the kernel and sleeps for the timer slack (tens of microseconds).
        if (timeoutMs == 0)
            return m_set;
        if (timeoutMs < 0) {
            m_changed.wait(locked, [this] { return m_set; });
            return true;
        }
        return m_changed.wait_for(locked, std::chrono::milliseconds(timeoutMs),
                                  [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;  // guarded by m_mutex
};

}  // namespace

P<ISignal> CSignalFactory::create() {
    return newObject<CSignal>();
}

P<ISignalFactory> createSignalFactory() {
    return newObject<CSignalFactory>();
}

}  // namespace peru::win32
