// kvr2/common/base_directories.h: `CBaseDirectories`, the base folders of a
// framework context.
#pragma once

#include "kvr2/common/i_base_directories.h"
#include "peru/object.h"

namespace kvr2::common {

/// Starts with the system's temp folder and no second or third folder. Made
/// with `newObject`; one thread at a time.
class KVR2_EXPORT CBaseDirectories : public peru::CObject, public virtual IBaseDirectories {
public:
    CBaseDirectories();
    ~CBaseDirectories() override;

    peru::P<peru::IURI> getTempFolder() override { return m_tempFolder; }
    void setTempFolder(const peru::IURI* folder) override { m_tempFolder = cloneOf(folder); }
    peru::P<peru::IURI> getFolder2() override { return m_folder2; }
    void setFolder2(const peru::IURI* folder) override { m_folder2 = cloneOf(folder); }
    peru::P<peru::IURI> getFolder3() override { return m_folder3; }
    void setFolder3(const peru::IURI* folder) override { m_folder3 = cloneOf(folder); }

private:
    static peru::P<peru::IURI> cloneOf(const peru::IURI* folder);

    peru::P<peru::IURI> m_tempFolder;
    peru::P<peru::IURI> m_folder2;
    peru::P<peru::IURI> m_folder3;
};

}  // namespace kvr2::common
