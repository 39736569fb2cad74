// web/i_portal_listener.h: `portal::IPortalListener` and the progress record
// it is given, `portal::ICallbackData`.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace portal {

/// One progress report of a transfer.
class ICallbackData : public virtual peru::IBase {
public:
    /// 1 receiving, 2 sending.
    virtual int32_t getKind() const = 0;
    virtual peru::String getText() const = 0;
    /// Bytes.
    virtual int64_t getTotal() const = 0;
    virtual int64_t getDone() const = 0;
    /// Bytes per second, -1 when unknown.
    virtual int64_t getSpeed() const = 0;
};

/// Called on the thread that uploads.
class IPortalListener : public virtual peru::IBase {
public:
    /// False cancels the running transfer.
    virtual bool onProgress(ICallbackData* data) = 0;
};

}  // namespace portal
