// web/i_http_listener.h: `curlpp::http::IHTTPListener`, what a client tells
// about its transfer: redirects, the address it ends at and progress.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {
class IURI;
}

namespace curlpp::http {

/// Called on the thread that performs the transfer.
class IHTTPListener : public virtual peru::IBase {
public:
    /// A 302 answer's Location; the answer is not used.
    virtual bool onRedirect(peru::IURI* uri) = 0;
    virtual void onLocationChanged(peru::IURI* uri) = 0;
    /// `direction` 0 receiving, 1 sending; `speed` in bytes per second, -1
    /// when unknown. False stops the transfer.
    virtual bool onProgress(int32_t direction, int64_t total, int64_t done, int64_t speed) = 0;
};

}  // namespace curlpp::http
