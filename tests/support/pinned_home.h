// support/pinned_home.h: a fresh home folder for one test: HOME,
// XDG_DATA_HOME and XDG_CONFIG_HOME point into a temporary folder until the
// object dies, then get their old values back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace lumi_test {

/// Layout: <temp>/home (HOME), <temp>/home/.local/share (XDG_DATA_HOME),
/// <temp>/home/.config (XDG_CONFIG_HOME), all created. GLib keeps the home
/// and data folders it read first for the whole process: tests that reach
/// GLib through them (the trash) must check that GLib sees these.
class CPinnedHome : public CTempFolder {
public:
    CPinnedHome() {
        std::filesystem::create_directories(dataHome());
        std::filesystem::create_directories(configHome());
        pin("HOME", home(), 0);
        pin("XDG_DATA_HOME", dataHome(), 1);
        pin("XDG_CONFIG_HOME", configHome(), 2);
    }
    ~CPinnedHome() {
        for (int i = 0; i < 3; ++i) {
            if (m_had[i]) {
                ::setenv(kNames[i], m_old[i].c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }

    std::string home() const { return path("home"); }
    std::string home(const std::string& name) const { return path("home/" + name); }
    std::string dataHome() const { return path("home/.local/share"); }
    std::string configHome() const { return path("home/.config"); }

private:
    static constexpr const char* kNames[3] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

    void pin(const char* name, const std::string& value, int index) {
        const char* old = std::getenv(name);
        m_had[index] = old != nullptr;
        if (old != nullptr)
            m_old[index] = old;
        ::setenv(name, value.c_str(), 1);
    }

    bool m_had[3] = {};
    std::string m_old[3];
};

}  // namespace lumi_test
