// peru/i_remote.h: one end of a remote-call connection.
#pragma once

#include "peru/i_base.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/p.h"

namespace peru {

class PERU_EXPORT IRemote : public virtual IBase {
public:
    /// Serves one incoming call; false without reading while a reader
    /// thread runs.
    virtual bool serveOnce() = 0;
    /// Sends the call "Quit" to the peer.
    virtual void quit() = 0;
    virtual P<IDataInStream> getDataInStream() = 0;
    virtual P<IDataOutStream> getDataOutStream() = 0;
};

}  // namespace peru
