// peru/win32/timer_manager.cpp: the timer queue and its timers.
#include "peru/win32/timer_manager.h"

#include <algorithm>

#include "peru/time_manager.h"
#include "peru/win32/creators.h"
#include "peru/win32/os/message_queue.h"

namespace peru::win32 {
namespace {

constexpr uintptr_t kTimerId = 17;
constexpr int64_t kGroupingMs = 5;
constexpr int64_t kMinimumDelayMs = 10;

}  // namespace

struct CTimerManager::STimerQueueNode {
    int64_t due;
    P<CTimer> timer;
    STimerQueueNode* next;
};

CTimerManager::CTimerManager(int64_t (*clock)())
    : m_window(newObject<CMessageWindow>(nullptr)), m_clock(clock) {
    m_window->addMessageListener(this);
}

CTimerManager::~CTimerManager() {
    m_window->removeMessageListener(this);
    if (m_armedTimerId)
        os::killTimer(m_window->getHandle(), m_armedTimerId);
    while (m_queue) {
        STimerQueueNode* node = m_queue;
        m_queue = node->next;
        delete node;
    }
}

int64_t CTimerManager::now() const {
    return m_clock ? m_clock() : getTimeManager()->getTimeMillis();
}

P<ITimer> CTimerManager::createTimer() { return newObject<CTimer>(this); }

void CTimerManager::insert(STimerQueueNode* node) {
    STimerQueueNode** link = &m_queue;
    while (*link && (*link)->due <= node->due)
        link = &(*link)->next;
    node->next = *link;
    *link = node;
}

CTimerManager::STimerQueueNode* CTimerManager::unlink(CTimer* timer) {
    for (STimerQueueNode** link = &m_queue; *link; link = &(*link)->next)
        if ((*link)->timer.get() == timer) {
            STimerQueueNode* node = *link;
            *link = node->next;
            return node;
        }
    return nullptr;
}

void CTimerManager::schedule(CTimer* timer) {
    auto* node = new STimerQueueNode{now() + timer->getInterval(), P<CTimer>(timer), nullptr};
    insert(node);
    if (m_queue == node)
        arm();
}

void CTimerManager::reschedule(CTimer* timer) {
    STimerQueueNode* oldHead = m_queue;
    STimerQueueNode* node = unlink(timer);
    if (!node) {
        schedule(timer);
        return;
    }
    node->due = now() + timer->getInterval();
    insert(node);
    if (oldHead == node || m_queue == node)
        arm();
}

void CTimerManager::unschedule(CTimer* timer) {
    // The window timer stays armed; a tick that finds nothing due re-arms.
    delete unlink(timer);
}

void CTimerManager::arm() {
    if (m_armedTimerId) {
        os::killTimer(m_window->getHandle(), m_armedTimerId);
        m_armedTimerId = 0;
    }
    if (!m_queue)
        return;
    m_armedDelay = std::max(m_queue->due - now(), kMinimumDelayMs);
    m_armedTimerId =
        os::setTimer(m_window->getHandle(), kTimerId, static_cast<uint32_t>(m_armedDelay));
}

void CTimerManager::onMessage(uint32_t message, WPARAM, LPARAM) {
    if (message == WM_TIMER && m_armedTimerId != 0)
        processDue();
}

void CTimerManager::processDue() {
    P<CTimerManager> alive(this);
    int64_t current = now();
    while (m_queue && m_queue->due <= current + kGroupingMs) {
        STimerQueueNode* node = m_queue;
        m_queue = node->next;
        P<CTimer> timer = node->timer;
        if (timer->isSingleShot()) {
            delete node;
        } else {
            // A timer that fell behind (or has no interval) moves past this
            // pass instead of firing again to catch up.
            node->due += timer->getInterval();
            if (node->due <= current + kGroupingMs)
                node->due = current + kGroupingMs + 1;
            insert(node);
        }
        timer->fire();
    }
    arm();
}

CTimer::CTimer(CTimerManager* manager) : m_manager(manager) {}

CTimer::~CTimer() { clearCallbackList(m_callbacks); }

void CTimer::setInterval(int32_t intervalMs) {
    m_interval = intervalMs;
    if (m_running)
        m_manager->reschedule(this);
}

int32_t CTimer::getInterval() { return m_interval; }

SCallbackNode** CTimer::getCallbackList() { return &m_callbacks; }

void CTimer::startOnce() {
    m_singleShot = true;
    if (!m_running) {
        m_running = true;
        m_manager->schedule(this);
    }
}

void CTimer::startRepeating() {
    m_singleShot = false;
    if (!m_running) {
        m_running = true;
        m_manager->schedule(this);
    }
}

void CTimer::stop() {
    if (m_running)
        m_manager->unschedule(this);
    m_running = false;
}

bool CTimer::isRunning() { return m_running; }

void CTimer::fire() {
    if (m_singleShot)
        m_running = false;
    callCallbackList(m_callbacks, static_cast<ITimer*>(this));
}

P<ITimerManager> createTimerManager() { return newObject<CTimerManager>(); }

}  // namespace peru::win32
