// noautorun2lib/noautorun2.h: keeps the AutoPlay blocker program running
// while a production or burn runs.
#pragma once

#include <sys/types.h>

#include "noautorun2lib_export.h"
#include "peru/object.h"
#include "peru/string.h"

namespace hushplay {

/// Made with `peru::newObject` by the produce command and dropped when the
/// production ends. `start` runs the blocker with the arguments
/// [path, this process's id, "dummy"] and a pipe as its standard input;
/// destruction closes the pipe (the blocker ends at end of file) and
/// reaps it in the background, without waiting. Raises nothing: a blocker
/// that cannot start only makes `start` answer false and leaves a trace
/// line. Main thread.
class NOAUTORUN2LIB_EXPORT CNoautorun2 : public peru::CObject {
public:
    /// Empty: "noautorun2" in the program folder.
    explicit CNoautorun2(const peru::String& blockerPath = peru::String());
    ~CNoautorun2() override;
    CNoautorun2(const CNoautorun2&) = delete;
    CNoautorun2& operator=(const CNoautorun2&) = delete;

    bool start();
    /// The blocker's process id; 0 until started.
    pid_t getProcessId() const { return m_processId; }

private:
    peru::String m_blockerPath;
    pid_t m_processId = 0;
    int m_input = -1;
};

}  // namespace hushplay
