// kvr2/common/i_kvr_plugin_remote.h: a plug-in that runs in a plug-in host
// process.
#pragma once

#include "kvr2/common/i_kvr_plugin.h"

namespace kvr2::common {

class KVR2_EXPORT IKVRPluginRemote : public virtual IKVRPlugin {
public:
    /// What the host logged since the last call.
    virtual peru::String getLog() = 0;
};

}  // namespace kvr2::common
