// peru/i_pipe_manager.h: the maker of named-pipe ends.
#pragma once

#include "peru/i_base.h"
#include "peru/i_pipe_client.h"
#include "peru/i_pipe_server.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Makes servers and clients of named pipes; a global object of the
/// registry (`getPipeManager`). A name too long for the platform raises
/// `CInvalidArgError`.
class PERU_EXPORT IPipeManager : public virtual IBase {
public:
    virtual P<IPipeServer> createPipeServer(const String& name) = 0;
    /// Not yet connected.
    virtual P<IPipeClient> createPipeClient(const String& name) = 0;
};

}  // namespace peru
