// kvr2/common/i_plugin_extensions.h: the file extensions a plug-in accepts.
#pragma once

#include <cstdint>

#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/string.h"

namespace kvr2::common {

/// Extensions without the leading dot, in lower case.
class KVR2_EXPORT IPluginExtensions : public virtual peru::IBase {
public:
    virtual int32_t getCount() = 0;
    /// `index` below the count.
    virtual peru::String getExtension(int32_t index) = 0;
};

}  // namespace kvr2::common
