// web/curl_initializer.h: `curlpp::CCURLInitializer`, libcurl's one
// process-wide initialisation, kept in the registry of global objects.
#pragma once

#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"
#include "web_export.h"

namespace curlpp {

/// Initialises libcurl on the first `ensureInitialized` and cleans it up
/// when the registry releases it at exit, after every handle. Reached
/// through `getCURLInitializer`; any thread (its mutex guards the flag).
class WEB_EXPORT CCURLInitializer : public peru::CObject {
public:
    CCURLInitializer();
    ~CCURLInitializer() override;

    /// Calls curl_global_init once per process.
    void ensureInitialized();

private:
    peru::P<peru::IMutex> m_lock;
    bool m_initialized = false;  // guarded by m_lock
};

WEB_EXPORT const peru::P<CCURLInitializer>& getCURLInitializer();

}  // namespace curlpp
