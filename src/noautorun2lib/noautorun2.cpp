// noautorun2lib/noautorun2.cpp
#include "noautorun2lib/noautorun2.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "peru/win32/debug_output.h"
#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/os/spawn.h"

namespace hushplay {

namespace {

std::string utf8Of(const peru::String& text) {
    const peru::String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
}

}  // namespace

CNoautorun2::CNoautorun2(const peru::String& blockerPath) : m_blockerPath(blockerPath) {}

CNoautorun2::~CNoautorun2() {
    if (m_processId <= 0)
        return;
    peru::win32::os::closeChildInput(m_input);
    peru::win32::os::reapChildInBackground(m_processId);
}

bool CNoautorun2::start() {
    const std::string path = m_blockerPath->isEmpty()
                                 ? peru::win32::os::programFolder() + "/noautorun2"
                                 : utf8Of(m_blockerPath);
    int error = 0;
    const pid_t pid = peru::win32::os::spawnProcessWithInputPipe(
        path, {path, std::to_string(getpid()), "dummy"}, m_input, error);
    if (pid < 0) {
        peru::win32::outputDebugText(
            peru::String(("CNoautorun2: failed to execute: \"" + path +
                          "\" - ErrorCode: " + std::to_string(error) + "\n")
                             .c_str()));
        return false;
    }
    m_processId = pid;
    return true;
}

}  // namespace hushplay
