// common/anvil/wx/i_data_project.h: a project that writes a data volume.
#pragma once

#include "common/anvil/wx/data_volume.h"
#include "common/anvil/wx/i_project.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// Made by `CAnvil::createDataProject`; same thread rule as `IProject`.
class COMMON_ANVIL_WX_EXPORT IDataProject : public virtual IProject {
public:
    /// The volume the project writes; never null.
    virtual peru::P<CDataVolume> getVolume() = 0;
};

}  // namespace common::anvil::wx
