// common/anvil/wx/data_volume.h: what a data disc holds: a folder tree, the
// disc title, an optional DVD-Video folder and the UDF version.
#pragma once

#include <cstdint>

#include <wx/filename.h>
#include <wx/string.h>

#include "common/anvil/wx/volume_item.h"
#include "common_anvil_wx_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// A volume of a project or a disc. Made with `peru::newObject`; one thread
/// at a time.
class COMMON_ANVIL_WX_EXPORT CVolume : public peru::CObject {
public:
    virtual void clear() {}
};

class COMMON_ANVIL_WX_EXPORT CDataVolume : public CVolume {
public:
    CDataVolume();

    /// Removes every child of the root.
    void clear() override;
    /// The nameless root folder; never null.
    const peru::P<CFolder>& getRoot() const { return m_root; }
    /// The disc title; empty for none.
    const wxString& getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    /// The folder prepared as DVD-Video; not `IsOk` for none.
    const wxFileName& getVideoFolder() const { return m_videoFolder; }
    void setVideoFolder(const wxFileName& folder) { m_videoFolder = folder; }
    /// 0: the library's default; 5: a Blu-ray file system.
    int32_t getUDFVersion() const { return m_udfVersion; }
    void setUDFVersion(int32_t version) { m_udfVersion = version; }

private:
    peru::P<CFolder> m_root;
    wxString m_name;
    wxFileName m_videoFolder;
    int32_t m_udfVersion = 0;
};

}  // namespace common::anvil::wx
