// mge/slv/worker_script.h: the scripted worker's program and script, for tests that let the
// real process manager start it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/types.h>

#include "peru/system.h"
#include "peru/uri.h"
#include "support/temp_folder.h"

namespace lumi_test {

/// A program beside the test's own: the scripted worker by default.
inline peru::P<peru::IURI> workerUri(const char* name = "mge_slv_scripted_worker") {
    peru::P<peru::IURI> uri = peru::makeURI(peru::String(name));
    uri->resolve(peru::getSystem()->getExecutableURI().get());
    return uri;
}

/// Writes the worker's script and points the environment at it; the log
/// of what the worker received is read back with `received`.
class CWorkerScript {
public:
    explicit CWorkerScript(const std::string& script) {
        m_folder.write("script", script);
        setenv("LUMI_TEST_WORKER_SCRIPT", m_folder.path("script").c_str(), 1);
    }
    std::string received() const { return m_folder.read("script.log"); }
    const CTempFolder& folder() const { return m_folder; }

private:
    CTempFolder m_folder;
};

/// Ended and reaped: no zombie is left.
inline bool processGone(pid_t pid) {
    return !std::filesystem::exists("/proc/" + std::to_string(pid));
}

}  // namespace lumi_test
