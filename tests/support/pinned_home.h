// support/pinned_home.h: a fresh home folder for one test: HOME,
// XDG_DATA_HOME and XDG_CONFIG_HOME point into a temporary folder until the
// object dies, then get their old values back.
#pragma once

#include <filesystem>
#include <string>

#include "support/pinned_environment.h"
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
        m_environment.set("HOME", home());
        m_environment.set("XDG_DATA_HOME", dataHome());
        m_environment.set("XDG_CONFIG_HOME", configHome());
    }

    std::string home() const { return path("home"); }
    std::string home(const std::string& name) const { return path("home/" + name); }
    std::string dataHome() const { return path("home/.local/share"); }
    std::string configHome() const { return path("home/.config"); }

private:
    // Restored before the folder goes.
    CPinnedEnvironment m_environment;
};

}  // namespace lumi_test
