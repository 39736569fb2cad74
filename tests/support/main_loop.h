// support/main_loop.h: runs GLib's default main context, as the editor's
// toolkit does, until a condition holds or a time limit passes.
#pragma once

#include <chrono>
#include <functional>

#include <glib.h>

namespace peru::testing {

/// Iterates the default main context until `done` answers true or `limit`
/// passes; answers `done()`. A limit that has already passed (zero or less,
/// as a deadline computed on a slow machine gives) runs one check.
inline bool runMainLoopUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    if (limit.count() <= 0) {
        g_main_context_iteration(nullptr, FALSE);
        return done();
    }
    // Asked before the limit's timer exists: a condition that runs a loop of
    // its own could let the timer fire and quit this loop before it runs,
    // and the quit would be lost (this loop would then never end).
    if (done())
        return true;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    struct SState {
        GMainLoop* loop;
        const std::function<bool()>* done;
    } state{loop, &done};
    // Checks the condition every 2 ms from inside the loop, at idle
    // priority: on a slow machine a check at the default priority is ready
    // again before each iteration ends and would starve the toolkit's
    // drawing, which runs below the default priority.
    guint check = g_timeout_add_full(
        G_PRIORITY_DEFAULT_IDLE, 2,
        [](gpointer data) -> gboolean {
            auto* state = static_cast<SState*>(data);
            if ((*state->done)())
                g_main_loop_quit(state->loop);
            return G_SOURCE_CONTINUE;
        },
        &state, nullptr);
    guint stop = g_timeout_add(
        static_cast<guint>(limit.count()),
        [](gpointer data) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(data));
            return G_SOURCE_REMOVE;
        },
        loop);
    g_main_loop_run(loop);
    g_source_remove(check);
    if (GSource* source = g_main_context_find_source_by_id(nullptr, stop))
        g_source_destroy(source);
    g_main_loop_unref(loop);
    return done();
}

/// Runs the default main context for `duration`.
inline void runMainLoopFor(std::chrono::milliseconds duration) {
    runMainLoopUntil([] { return false; }, duration);
}

/// Dispatches what is ready now, without waiting; answers how many iterations
/// dispatched something.
inline int drainMainLoop() {
    int dispatched = 0;
    while (g_main_context_iteration(nullptr, FALSE))
        ++dispatched;
    return dispatched;
}

/// `runMainLoopUntil` for conditions that start outside tools: `done` is
/// asked at most every `every`, so that GTK's lower-priority drawing and
/// wx's pending events still run between the checks.
inline bool runMainLoopUntilThrottled(const std::function<bool()>& done,
                                      std::chrono::milliseconds every,
                                      std::chrono::milliseconds limit) {
    auto nextCheck = std::chrono::steady_clock::now();
    bool answer = false;
    runMainLoopUntil(
        [&] {
            if (std::chrono::steady_clock::now() < nextCheck)
                return false;
            answer = done();
            nextCheck = std::chrono::steady_clock::now() + every;
            return answer;
        },
        limit);
    return answer;
}

}  // namespace peru::testing
