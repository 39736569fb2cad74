// kvr2/common/i_base_directories.h: the three base folders of the plug-in
// layer.
#pragma once

#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace kvr2::common {

/// The temp folder (where plug-in host processes leave their error files)
/// and two further folders. Getters answer a new reference or null; setters
/// keep their own clone of the URI. One thread at a time.
class KVR2_EXPORT IBaseDirectories : public virtual peru::IBase {
public:
    virtual peru::P<peru::IURI> getTempFolder() = 0;
    virtual void setTempFolder(const peru::IURI* folder) = 0;
    virtual peru::P<peru::IURI> getFolder2() = 0;
    virtual void setFolder2(const peru::IURI* folder) = 0;
    virtual peru::P<peru::IURI> getFolder3() = 0;
    virtual void setFolder3(const peru::IURI* folder) = 0;
};

}  // namespace kvr2::common
