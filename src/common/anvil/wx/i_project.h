// common/anvil/wx/i_project.h: what a project is (its library project type).
#pragma once

#include <cstdint>

#include "common_anvil_wx_export.h"
#include "peru/i_base.h"

namespace common::anvil::wx {

/// Main thread, or one thread at a time.
class COMMON_ANVIL_WX_EXPORT IProject : public virtual peru::IBase {
public:
    /// 0: not set (a data disc); 12: DVD-Video.
    virtual void setType(int32_t type) = 0;
    virtual int32_t getType() = 0;
};

}  // namespace common::anvil::wx
