// support/pinned_environment.h: sets environment variables for one test and
// restores the previous values afterwards.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace lumi_test {

// Each change first records the variable's old state, and the destructor writes the recorded
// states back, so a test may change the same variable many times.
class CPinnedEnvironment {
public:
    CPinnedEnvironment() = default;
    CPinnedEnvironment(const CPinnedEnvironment&) = delete;
    CPinnedEnvironment& operator=(const CPinnedEnvironment&) = delete;
    ~CPinnedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void set(const std::string& name, const std::string& value) {
        remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        remember(name);
        unsetenv(name.c_str());
    }

private:
    void remember(const std::string& name) {
        // Only the first change records: after set("HOME", "a") and set("HOME", "b") the saved
        // value is still the one from before "a".
        if (m_saved.count(name))
            return;
        const char* value = std::getenv(name.c_str());
        // nullopt marks a variable that did not exist, so it is removed again, not left as an
        // empty text.
        m_saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> m_saved;
};

}  // namespace lumi_test
