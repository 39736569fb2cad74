// web/curl_base.h: `curlpp::CURLBase`, the owner of one easy handle, and
// the checked forms of libcurl's option and information calls.
#pragma once

#include "peru/object.h"
#include "web/i_curl_base.h"
#include "web_export.h"

namespace curlpp {

/// Makes its handle at construction (libcurl initialised first) and cleans
/// it up at destruction. Made with `newObject` by a subclass; one thread at
/// a time. Raises `CURLException` code 2 when no handle can be made.
class WEB_EXPORT CURLBase : public peru::CObject, public virtual ICURLBase {
public:
    CURLBase();
    ~CURLBase() override;

    CURL* getHandle() override { return m_handle; }
    /// Every option back to libcurl's default.
    virtual void reset();

private:
    CURL* m_handle;
};

}  // namespace curlpp
