// quorvane_graphics/main_thread_call.cpp
#include "platform/moviedisc/graphics/main_thread_call.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "peru/i_action.h"
#include "peru/object.h"
#include "peru/system.h"
#include "peru/thread_manager.h"

namespace quorvane_graphics {

namespace {

/// What the waiting thread and the posted action share; the action may outlive a
/// caller that gave up waiting.
struct SMainThreadCall {
    std::mutex lock;  // guards everything below
    std::condition_variable changed;
    std::function<void()> work;  // emptied when the caller gives up
    bool started = false;
    bool finished = false;
    std::exception_ptr error;
};

class CMainThreadAction : public peru::CObject, public virtual peru::IAction {
public:
    explicit CMainThreadAction(std::shared_ptr<SMainThreadCall> call) : m_call(std::move(call)) {}

    void run() override {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> locked(m_call->lock);
            if (!m_call->work)
                return;  // the caller gave up: nothing waits for this any more
            m_call->started = true;
            work = m_call->work;
        }
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            // Handed to the waiting caller, which rethrows it.
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> locked(m_call->lock);
        m_call->error = error;
        m_call->finished = true;
        m_call->changed.notify_all();
    }

private:
    std::shared_ptr<SMainThreadCall> m_call;
};

}  // namespace

void runOnMainThread(const std::function<void()>& work, std::chrono::milliseconds limit) {
    if (peru::getThreadManager()->isMainThread()) {
        work();
        return;
    }
    auto call = std::make_shared<SMainThreadCall>();
    call->work = work;
    peru::P<CMainThreadAction> action = peru::newObject<CMainThreadAction>(call);
    peru::getSystem()->postAction(action.get());
    std::unique_lock<std::mutex> locked(call->lock);
    // Once started the work is waited for to its end, however long the drawing takes.
    if (!call->changed.wait_for(locked, limit, [&] { return call->started || call->finished; }) &&
        !call->started) {
        call->work = nullptr;
        throw CMainThreadTimeout();
    }
    call->changed.wait(locked, [&] { return call->finished; });
    if (call->error)
        std::rethrow_exception(call->error);
}

}  // namespace quorvane_graphics
