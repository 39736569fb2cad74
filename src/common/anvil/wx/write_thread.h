// common/anvil/wx/write_thread.h: the detached thread that runs one blocking
// library write or erase and reports it as events.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/thread.h>

#include "common/anvil/wx/event_target.h"
#include "common/anvil/wx/write_progress.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// Made with `new` and started with `Run` by the writer; deletes itself when
/// its body ends and then releases the project and disc handles it took over.
/// Posts STARTED (1.0), progress, then FINISHED (3.0) and sets the finished
/// signal.
class CWriteThread : public wxThread {
public:
    CWriteThread(uint32_t project, uint32_t disc, const peru::P<peru::ISignal>& abortSignal,
                 const peru::P<peru::ISignal>& finishedSignal,
                 std::shared_ptr<CEventTarget> target);
    ~CWriteThread() override;

protected:
    ExitCode Entry() override;

private:
    uint32_t m_project;
    uint32_t m_disc;
    peru::P<peru::ISignal> m_abort;
    peru::P<peru::ISignal> m_finished;
    std::shared_ptr<CEventTarget> m_target;
    CWriteProgress m_progress;
};

}  // namespace common::anvil::wx
