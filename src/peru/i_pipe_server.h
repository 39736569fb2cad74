// peru/i_pipe_server.h: the server end of a named pipe.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_pipe_client.h"
#include "peru/i_pipe_out_stream.h"
#include "peru/i_pipe_server_listener.h"
#include "peru/i_signal.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Accepts clients under a pipe name, either one at a time on the caller's
/// thread (`acceptClient`) or on an accept thread (`start` ... `stop`) that
/// reports to listeners. Made by the pipe manager.
class PERU_EXPORT IPipeServer : public virtual IBase {
public:
    /// Told when the pipe exists and before the server waits for its client;
    /// the place to start the process that will connect.
    class PERU_EXPORT IPipeCreatedListener : public virtual IBase {
    public:
        /// True: go on and wait for the client.
        virtual bool onPipeCreated() = 0;
    };

    /// Starts the accept thread; raises `CException` "Error starting Pipe
    /// Server" when it cannot create its pipe.
    virtual void start() = 0;
    /// Creates the pipe, tells `listener` (may be null) and waits for one
    /// client; null when the pipe cannot be made, the listener declines or no
    /// client comes.
    virtual P<IPipeClient> acceptClient(IPipeCreatedListener* listener) = 0;
    /// Ends the accept thread and drops every connection.
    virtual void stop() = 0;
    virtual void setTickLimit(int64_t limit) = 0;
    virtual bool isRunning() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual int32_t getClientCount() = 0;
    /// `index` below `getClientCount`.
    virtual P<IPipeClient> getClient(int32_t index) = 0;
    virtual P<ISignal> getConnectedSignal() = 0;
    virtual P<ISignal> getDisconnectedSignal() = 0;
    virtual P<ISignal> getListeningSignal() = 0;
    /// Writes the block to every connected client; the number of
    /// connections. Without any raises `CException`.
    virtual int32_t writeToAll(const void* data, int32_t size) = 0;
    /// Reports at most one ended connection or one with waiting data.
    virtual void pollClients() = 0;
    virtual void setWaitInterval(int32_t milliseconds) = 0;
    virtual String getPipeName() = 0;
    /// The write-to-all stream while a connection exists, else null.
    virtual P<IPipeOutStream> getOutStream() = 0;
    /// A listener that is not kept alive by the server.
    virtual void addListener(IPipeServerListener* listener) = 0;
    /// A listener the server keeps alive while it is listed.
    virtual void addOwnedListener(IPipeServerListener* listener) = 0;
    virtual void removeListener(IPipeServerListener* listener) = 0;
};

}  // namespace peru
