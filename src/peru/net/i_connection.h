// peru/net/i_connection.h: a connection with an input and an output stream.
#pragma once

#include "peru/i_base.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/net/i_net_address.h"
#include "peru/p.h"

namespace peru::net {

/// A connection to a peer, used by one thread at a time. Its streams raise
/// the connection's errors on their first transfer.
class PERU_NET_EXPORT IConnection : public virtual IBase {
public:
    /// True once the connection attempt has ended, well or not; never blocks.
    virtual bool isConnected() = 0;
    virtual void waitUntilConnected() = 0;
    /// Null once the stream has closed.
    virtual P<IInStream> getInStream() = 0;
    virtual P<IOutStream> getOutStream() = 0;
    /// Each may be null.
    virtual P<INetAddress> getLocalAddress() = 0;
    virtual P<INetAddress> getRemoteAddress() = 0;
    /// Closes the input stream, then the output stream.
    virtual void close() = 0;
};

}  // namespace peru::net
