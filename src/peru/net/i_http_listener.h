// peru/net/i_http_listener.h: told of the upload of a request body.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_net_export.h"

namespace peru::net {

/// Called on the thread that drives the exchange, in registration order.
class PERU_NET_EXPORT IHTTPListener : public virtual IBase {
public:
    /// `length` is the body's length, 0 without a body, -1 when unknown.
    virtual void uploadStarted(int64_t length) = 0;
    virtual void uploadProgress(int64_t sent) = 0;
    virtual void uploadFinished() = 0;
};

}  // namespace peru::net
