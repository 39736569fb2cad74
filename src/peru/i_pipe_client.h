// peru/i_pipe_client.h: one end of a named pipe.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_pipe_in_stream.h"
#include "peru/i_pipe_out_stream.h"
#include "peru/p.h"

namespace peru {

/// One end of a named pipe: made by the pipe manager from a name (then
/// `connect` opens it) or by a pipe server for an accepted client (connected
/// from the start). Transfers on a closed end raise `CException` "Invalid
/// pipe handle".
class PERU_EXPORT IPipeClient : public virtual IBase {
public:
    /// True when the pipe is open (at once when it already was); false when
    /// no server waits under the name.
    virtual bool connect() = 0;
    /// Always true.
    virtual bool close() = 0;
    /// False once the other end has gone; the end then counts as closed.
    virtual bool isConnected() = 0;
    /// Writes all bytes, true; a failed write raises `CException` "Error
    /// write data to pipe".
    virtual bool write(const void* data, int32_t n) = 0;
    /// Writes one byte; false when it could not be written.
    virtual bool writeByte(int32_t byte) = 0;
    /// Waits until n bytes came. The other end closing raises
    /// `CFinishedError`, this end closed meanwhile `CAbortedError`. Answers
    /// the count of the last underlying read.
    virtual int32_t read(void* buffer, int32_t n) = 0;
    /// The number of bytes waiting.
    virtual int32_t bytesAvailable() = 0;
    /// Waits at most `timeoutMs` until bytes wait or the other end has gone
    /// (at once on a closed end); true when one of them happened. Lets a
    /// polling reader sleep without adding its sleep to every pickup.
    virtual bool waitForBytes(int32_t timeoutMs) = 0;
    /// The end's streams while it is connected, else null.
    virtual P<IPipeInStream> getInStream() = 0;
    virtual P<IPipeOutStream> getOutStream() = 0;
    virtual P<IBase> getAttachment() = 0;
    /// Keeps a reference to `object` (may be null) in place of the old one.
    virtual void setAttachment(IBase* object) = 0;
};

}  // namespace peru
