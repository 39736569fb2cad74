// quorvane_graphics/main_thread_call.cpp
#include "platform/moviedisc/graphics/main_thread_call.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include <glib.h>

#include "peru/thread_manager.h"

namespace quorvane_graphics {

namespace {

/// What the waiting thread and the posted call share; the posted call may outlive a
/// caller that gave up waiting.
struct SMainThreadCall {
    std::mutex lock;  // guards everything below
    std::condition_variable changed;
    std::function<void()> work;  // emptied when the caller gives up
    bool started = false;
    bool finished = false;
    std::exception_ptr error;
};

/// Runs the call's work unless its caller gave up; hands the outcome to the caller.
void runCall(SMainThreadCall& call) {
    std::function<void()> work;
    {
        std::lock_guard<std::mutex> locked(call.lock);
        if (!call.work)
            return;  // the caller gave up: nothing waits for this any more
        call.started = true;
        work = call.work;
    }
    std::exception_ptr error;
    try {
        work();
    } catch (...) {
        // Handed to the waiting caller, which rethrows it.
        error = std::current_exception();
    }
    std::lock_guard<std::mutex> locked(call.lock);
    call.error = error;
    call.finished = true;
    call.changed.notify_all();
}

}  // namespace

void runOnMainThread(const std::function<void()>& work, std::chrono::milliseconds limit) {
    if (peru::getThreadManager()->isMainThread()) {
        work();
        return;
    }
    auto call = std::make_shared<SMainThreadCall>();
    call->work = work;
    // Straight to GLib's default context, which the main thread's loops serve
    // (the toolkit's, and the system object's work loop through its queue). The
    // system object's actions would wait for its work timer, which ticks on the
    // thread that first asked for the object: after a production made it on
    // its encoding thread, on no thread at all.
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(
        source,
        [](gpointer posted) -> gboolean {
            runCall(**static_cast<std::shared_ptr<SMainThreadCall>*>(posted));
            return G_SOURCE_REMOVE;
        },
        new std::shared_ptr<SMainThreadCall>(call),
        [](gpointer posted) { delete static_cast<std::shared_ptr<SMainThreadCall>*>(posted); });
    g_source_attach(source, g_main_context_default());
    g_source_unref(source);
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
