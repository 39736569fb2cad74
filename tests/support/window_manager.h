// support/window_manager.h: openbox on the test's display, for close boxes,
// activation, stacking and the frames around windows.
//
// Openbox names itself on the root window (_NET_SUPPORTING_WM_CHECK) before it
// has taken the windows already there and before its event loop runs; a
// window mapped in that gap can stay unframed and unmanaged for good (a close
// box request then goes nowhere). It is ready once it runs its startup
// command, which touches a file here.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace lumi_test {

class CWindowManager {
public:
    CWindowManager()
        : m_readyFile(m_folder.path() + "/ready"),
          m_process({"openbox", "--sm-disable", "--startup", "touch " + m_readyFile}) {}

    bool isReady() const { return std::filesystem::exists(m_readyFile); }

    /// Waits without pumping any main loop: openbox needs no answer from the
    /// test's windows to take them.
    bool waitUntilReady(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!isReady()) {
            if (m_process.hasEnded() || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    CTempFolder m_folder;
    std::string m_readyFile;
    CChildProcess m_process;
};

}  // namespace lumi_test
