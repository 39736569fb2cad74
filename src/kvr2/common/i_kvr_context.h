// kvr2/common/i_kvr_context.h: the settings object with which a plug-in
// handler is built.
#pragma once

#include <cstdint>

#include "kvr2/common/i_base_directories.h"
#include "kvr2/common/i_log_manager.h"
#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_memory_manager.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace kvr2::common {

/// Plug-in module names, the wanted media type mask, three switches (the
/// second one turns on prefetching in boxed sources), the shared memory
/// manager, log and base folders, and the plug-in remembered per request
/// type (section) and file. Serialises the names, mask, switches and
/// remembered plug-ins. Set up by one thread before a handler uses it.
class KVR2_EXPORT IKVRContext : public virtual peru::IBase, public virtual peru::ISerializable {
public:
    virtual void setMemoryManager(const peru::P<peru::IMemoryManager>& manager) = 0;
    virtual peru::P<peru::IMemoryManager> getMemoryManager() = 0;
    virtual void setSwitch2(bool on) = 0;
    virtual bool getSwitch2() = 0;
    virtual void setSwitch1(bool on) = 0;
    virtual bool getSwitch1() = 0;
    virtual peru::P<IBaseDirectories> getBaseDirectories() = 0;
    /// May be null.
    virtual peru::P<ILogManager> getLogManager() = 0;
    virtual void setLogManager(const peru::P<ILogManager>& logManager) = 0;
    /// The value stored for the local path of `item` in `section`; the null
    /// string when there is none.
    virtual peru::String getValue(int32_t section, const peru::IURI* item) = 0;
    virtual void setValue(int32_t section, const peru::IURI* item, const peru::String& value) = 0;
    /// Appends; duplicates are kept.
    virtual void addPluginName(const peru::String& name) = 0;
    virtual int32_t getPluginNameCount() = 0;
    /// `index` must lie below the count.
    virtual peru::String getPluginName(int32_t index) = 0;
    virtual void clearPluginNames() = 0;
    /// True when every bit of `mask`, sign-extended to 64 bits, is set.
    virtual bool hasTypes(int32_t mask) = 0;
    virtual void setTypeMask(int64_t mask) = 0;
    virtual int64_t getTypeMask() = 0;
    virtual peru::P<peru::IBase> getAttachment() = 0;
    virtual void setAttachment(const peru::P<peru::IBase>& attachment) = 0;
    virtual bool getSwitch3() = 0;
    virtual void setSwitch3(bool on) = 0;
};

}  // namespace kvr2::common
