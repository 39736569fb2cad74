// peru/net/i_net_name_resolution.h: one running or finished name resolution.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/net/i_net_address.h"
#include "peru/p.h"

namespace peru::net {

/// The resolution of one URI, held by the caller that started it and used on
/// that thread. `getResult` may raise the error the resolution stored.
class PERU_NET_EXPORT INetNameResolution : public virtual IBase {
public:
    virtual P<IURI> getURI() = 0;
    /// True once the resolution has ended, with or without an address; never
    /// blocks.
    virtual bool isFinished() = 0;
    virtual void waitForCompletion() = 0;
    /// The address found, or null.
    virtual P<INetAddress> getResult() = 0;
    virtual void cancel() = 0;
};

}  // namespace peru::net
