// support/answer_box.h: answers a toolkit window (a message box, a prompt)
// with a key from outside the program, as a person does, while the test
// waits inside the window's modal loop.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "outside_tool.h"
#include "temp_folder.h"

namespace lumi_test {

/// While it lives, a helper in the background presses `key` on every
/// visible window whose title matches `titlePattern` (xdotool's regular
/// expression, without single quotes), four times a second: on a busy
/// machine a key can come before the window takes keys, and a lost key
/// would hold the test in the window for good. Each look is made afresh,
/// so a window of the same title that is still going away, or a look that
/// misses while windows come and go, ends nothing; the helper ends when
/// this object goes (or after two minutes), not when a window does, and
/// the object waits for that: a key of its own must not reach the next
/// window of the same title.
class CWindowAnswerer {
public:
    CWindowAnswerer(const std::string& titlePattern, const std::string& key) {
        m_alive.write("on", "");
        // Each focus waits at most a few seconds: a focus that never comes
        // must not hold the helper for the rest of its time.
        const std::string answerer =
            "while [ -e \"$3/on\" ]; do "
            "for w in $(xdotool search --onlyvisible --name \"$1\"); do "
            "timeout 3 xdotool windowfocus --sync \"$w\" key \"$2\"; done; "
            "sleep 0.25; done; : >\"$3/off\"";
        m_started = runTool("(timeout 120 sh -c '" + answerer + "' answerer '" + titlePattern +
                            "' '" + key + "' '" + m_alive.path() + "' >/dev/null 2>&1 &)")
                        .exitCode == 0;
    }
    ~CWindowAnswerer() {
        std::filesystem::remove(m_alive.path("on"));
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m_started && !m_alive.exists("off") && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    CWindowAnswerer(const CWindowAnswerer&) = delete;
    CWindowAnswerer& operator=(const CWindowAnswerer&) = delete;

    bool started() const { return m_started; }

private:
    // The helper runs while "on" is in here and leaves "off" when it ends.
    CTempFolder m_alive;
    bool m_started = false;
};

}  // namespace lumi_test
