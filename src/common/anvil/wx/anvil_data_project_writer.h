// common/anvil/wx/anvil_data_project_writer.h: writes a data project onto a
// disc, or erases the disc, on a detached thread.
#pragma once

#include <cstdint>
#include <mutex>

#include "common/anvil/wx/anvil_base.h"
#include "common/anvil/wx/i_data_project_writer.h"
#include "common_anvil_wx_export.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace common::anvil::wx {

class CFolder;

/// Made by `CAnvilDisc::createWriter`; holds a reference to the disc handle.
/// `write` and `erase` on one thread; `abort` and `isFinished` from any.
class COMMON_ANVIL_WX_EXPORT CAnvilDataProjectWriter : public CAnvilBase,
                                                       public virtual IDataProjectWriter {
public:
    CAnvilDataProjectWriter(uint32_t instance, uint32_t disc);
    ~CAnvilDataProjectWriter() override;

    bool write(const peru::P<IDataProject>& project, wxEvtHandler* handler, double speed) override;
    bool erase(wxEvtHandler* handler, double speed) override;
    void abort() override;
    bool isFinished() override;

private:
    /// Adds the folder's children below `target`; false on the library's
    /// first refusal.
    static bool addFolder(uint32_t target, CFolder* folder);
    bool startThread(uint32_t project, uint32_t disc, wxEvtHandler* handler);

    uint32_t m_disc;
    // Replaced by each write or erase before its thread starts; the thread
    // holds its own references.
    std::mutex m_signalsLock;  // guards m_abort and m_finished
    peru::P<peru::ISignal> m_abort;
    peru::P<peru::ISignal> m_finished;
};

}  // namespace common::anvil::wx
