// common/anvil/wx/data_project.h: a project type and the data volume it
// writes.
#pragma once

#include "common/anvil/wx/i_data_project.h"
#include "common_anvil_wx_export.h"
#include "peru/object.h"

namespace common::anvil::wx {

/// Made with `peru::newObject`; one thread at a time.
class COMMON_ANVIL_WX_EXPORT CProject : public peru::CObject, public virtual IProject {
public:
    void setType(int32_t type) override { m_type = type; }
    int32_t getType() override { return m_type; }

private:
    int32_t m_type = 0;
};

/// Made by `CAnvil::createDataProject` with an empty volume.
class COMMON_ANVIL_WX_EXPORT CDataProject : public CProject, public virtual IDataProject {
public:
    CDataProject() : m_volume(peru::newObject<CDataVolume>()) {}
    peru::P<CDataVolume> getVolume() override { return m_volume; }

private:
    peru::P<CDataVolume> m_volume;
};

}  // namespace common::anvil::wx
