// peru/i_pipe_server_listener.h: what a pipe server reports about its clients.
#pragma once

#include "peru/i_base.h"

namespace peru {

class IPipeClient;
class IPipeServer;

/// Called on the thread that notices the event, with the server's lock held.
class PERU_EXPORT IPipeServerListener : public virtual IBase {
public:
    virtual void onClientConnected(IPipeServer* server, IPipeClient* client) = 0;
    virtual void onClientDisconnected(IPipeServer* server, IPipeClient* client) = 0;
    /// Data waits from a client that carries no attachment.
    virtual void onDataAvailable(IPipeServer* server, IPipeClient* client) = 0;
};

}  // namespace peru
