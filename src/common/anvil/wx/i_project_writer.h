// common/anvil/wx/i_project_writer.h: a write or erase that runs on its own
// thread.
#pragma once

#include "common_anvil_wx_export.h"
#include "peru/i_base.h"

namespace common::anvil::wx {

/// Any thread may ask and abort.
class COMMON_ANVIL_WX_EXPORT IProjectWriter : public virtual peru::IBase {
public:
    /// Asks the running write to stop; nothing before the first write or
    /// once it has finished.
    virtual void abort() = 0;
    /// True before the first write and once the last one has ended.
    virtual bool isFinished() = 0;
};

}  // namespace common::anvil::wx
