// peru/key_trigger_manager.h: `CKeyTriggerManager`, which recognises key
// triggers from the key-down and key-up events of a window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "peru/i_key_trigger.h"
#include "peru/i_mutex.h"
#include "peru/i_worker.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Follows the keys held down and advances every active trigger whose next
/// step's keys are all down; a trigger whose last step is reached calls its
/// handlers (outside the manager's lock, so a handler may add or remove
/// triggers). A completed trigger does not fire again until its first
/// step's keys have been let go. As a worker it runs every 50 ms so that
/// sequences time out between key events.
class PERU_EXPORT CKeyTriggerManager : public CObject, public virtual IWorker {
public:
    /// With `useSystemKeyState` a step's keys are asked of the keyboard
    /// manager instead of the keys seen by `keyDown`/`keyUp`.
    explicit CKeyTriggerManager(bool useSystemKeyState);
    ~CKeyTriggerManager() override;

    void addTrigger(IKeyTrigger* trigger);
    /// Removes the last registration of this trigger, if any.
    void removeTrigger(IKeyTrigger* trigger);
    void keyDown(int32_t key);
    void keyUp(int32_t key);
    /// Forgets the keys held down and the progress of every trigger.
    void reset();

    void doWork() override;
    int64_t getLastWorkTime() override;
    int32_t getWorkInterval() override;
    void addManager(IWorkerManager* manager) override;
    void removeManager(IWorkerManager* manager) override;

    struct TriggerData {
        P<IKeyTrigger> trigger;
        int32_t progress = 0;  // steps already matched
        bool fired = false;    // completed, first step's keys not let go since
        int64_t lastTime = 0;  // of the last step change
    };
    struct DownKey {
        int32_t key;
        bool down;
    };

private:
    /// Advances the triggers under the lock, then calls the handlers of the
    /// completed ones after releasing it.
    void update();
    bool matches(IKeyCombination* step);
    bool stepMatches(IKeyTrigger* trigger, int32_t index);

    std::vector<std::unique_ptr<TriggerData>> m_triggers;
    bool m_changed = false;
    bool m_firedAny = false;
    P<IMutex> m_mutex;
    int64_t m_lastWorkTime;
    bool m_useSystemKeyState;
    std::vector<DownKey> m_downKeys;
};

}  // namespace peru
