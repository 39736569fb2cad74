// web/i_curl_base.h: `curlpp::ICURLBase`, the owner of one libcurl easy
// handle. libcurl's own header stays out of the interfaces.
#pragma once

#include "peru/i_base.h"

// libcurl declares its easy handle the same way.
typedef void CURL;

namespace curlpp {

/// An object that owns one easy handle for its whole life.
class ICURLBase : public virtual peru::IBase {
public:
    /// The handle; owned by the object, valid while it lives.
    virtual CURL* getHandle() = 0;
};

}  // namespace curlpp
