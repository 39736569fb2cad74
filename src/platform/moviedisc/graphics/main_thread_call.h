// quorvane_graphics/main_thread_call.h: drawing work moved to the toolkit's main thread,
// the only thread that may touch bitmaps, fonts and device contexts.
#pragma once

#include <chrono>
#include <exception>
#include <functional>

namespace quorvane_graphics {

/// Runs `work` on the process's main thread and returns when it has run: at once when
/// called there, else posted to GLib's default main context, which the main thread's
/// loops serve, and waited for. An exception of `work` reaches the caller. Raises
/// `CMainThreadTimeout` when the main thread has not started the work within `limit`
/// (its loop is not running); the work is then dropped unrun.
void runOnMainThread(const std::function<void()>& work, std::chrono::milliseconds limit);

class CMainThreadTimeout : public std::exception {
public:
    const char* what() const noexcept override {
        return "the main thread did not run its work loop to draw the graphic document";
    }
};

}  // namespace quorvane_graphics
