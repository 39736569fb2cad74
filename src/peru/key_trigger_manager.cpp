#include "peru/key_trigger_manager.h"

#include <algorithm>

#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/time_manager.h"
#include "peru/win32/keyboard_manager.h"

namespace peru {

namespace {

constexpr int32_t kWorkInterval = 50;

int64_t now() { return getTimeManager()->getCurrentTime(); }

}  // namespace

CKeyTriggerManager::CKeyTriggerManager(bool useSystemKeyState)
    : m_lastWorkTime(now()), m_useSystemKeyState(useSystemKeyState) {
    newMutex(m_mutex);
}

CKeyTriggerManager::~CKeyTriggerManager() = default;

void CKeyTriggerManager::addTrigger(IKeyTrigger* trigger) {
    if (!trigger)
        throw CInvalidArgError("trigger", "addTrigger", this);
    CMutexLocker lock(m_mutex);
    auto data = std::make_unique<TriggerData>();
    data->trigger = trigger;
    data->lastTime = now();
    m_triggers.push_back(std::move(data));
}

void CKeyTriggerManager::removeTrigger(IKeyTrigger* trigger) {
    CMutexLocker lock(m_mutex);
    for (auto it = m_triggers.rbegin(); it != m_triggers.rend(); ++it) {
        if ((*it)->trigger.get() == trigger) {
            m_triggers.erase(std::next(it).base());
            return;
        }
    }
}

void CKeyTriggerManager::keyDown(int32_t key) {
    {
        CMutexLocker lock(m_mutex);
        for (const DownKey& down : m_downKeys)
            if (down.key == key)
                return;
        m_downKeys.push_back(DownKey{key, true});
    }
    update();
}

void CKeyTriggerManager::keyUp(int32_t key) {
    {
        CMutexLocker lock(m_mutex);
        m_downKeys.erase(std::remove_if(m_downKeys.begin(), m_downKeys.end(),
                                        [key](const DownKey& down) { return down.key == key; }),
                         m_downKeys.end());
    }
    update();
}

void CKeyTriggerManager::reset() {
    CMutexLocker lock(m_mutex);
    m_downKeys.clear();
    for (auto& data : m_triggers) {
        data->progress = 0;
        data->fired = false;
    }
}

bool CKeyTriggerManager::matches(IKeyCombination* step) {
    if (!step)
        return false;
    const int32_t count = step->getKeyCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t key = step->getKey(i);
        if (m_useSystemKeyState) {
            if (!win32::getKeyboardManager()->isKeyDown(key))
                return false;
        } else if (std::none_of(m_downKeys.begin(), m_downKeys.end(),
                                [key](const DownKey& down) { return down.key == key; })) {
            return false;
        }
    }
    return true;
}

bool CKeyTriggerManager::stepMatches(IKeyTrigger* trigger, int32_t index) {
    return matches(trigger->getStep(index).get());
}

void CKeyTriggerManager::update() {
    // Strong references: a handler may remove its trigger (and with it the
    // trigger's entry) while the handlers run.
    std::vector<P<IKeyTrigger>> completed;
    {
        CMutexLocker lock(m_mutex);
        const int64_t time = now();
        m_changed = false;
        m_firedAny = false;
        for (auto& data : m_triggers) {
            if (!data->trigger->isActive()) {
                data->progress = 0;
                data->fired = false;
            } else if (time - data->lastTime > data->trigger->getStepTimeout()) {
                data->progress = 0;
            }
        }
        for (auto& data : m_triggers) {
            IKeyTrigger* trigger = data->trigger.get();
            if (!trigger->isActive())
                continue;
            const int32_t steps = trigger->getStepCount();
            if (steps < 1)
                continue;
            for (;;) {
                if (data->progress > steps)
                    data->progress = 0;
                if (stepMatches(trigger, data->progress)) {
                    if (data->fired)
                        break;
                    ++data->progress;
                    m_changed = true;
                    data->lastTime = time;
                    if (data->progress == steps) {
                        completed.push_back(data->trigger);
                        data->progress = 0;
                        data->fired = true;
                        m_firedAny = true;
                        break;
                    }
                    continue;  // the keys held may satisfy the next step at once
                }
                if (data->progress == 0)
                    data->fired = false;
                else if (stepMatches(trigger, data->progress - 1))
                    data->lastTime = time;  // holding the last step keeps it alive
                break;
            }
        }
    }
    for (auto it = completed.rbegin(); it != completed.rend(); ++it)
        callCallbackList((*it)->getHandlers(), it->get());
}

void CKeyTriggerManager::doWork() {
    update();
    CMutexLocker lock(m_mutex);
    m_lastWorkTime = now();
}

int64_t CKeyTriggerManager::getLastWorkTime() {
    CMutexLocker lock(m_mutex);
    return m_lastWorkTime;
}

int32_t CKeyTriggerManager::getWorkInterval() { return kWorkInterval; }

void CKeyTriggerManager::addManager(IWorkerManager*) {}

void CKeyTriggerManager::removeManager(IWorkerManager*) {}

}  // namespace peru
