// peru/win32/pipe_manager.h: `CPipeManager`, the platform's maker of
// named-pipe servers and clients, and its creator.
#pragma once

#include "peru/i_pipe_manager.h"
#include "peru/object.h"

namespace peru::win32 {

/// Makes `CPipeServer` and `CPipeClient` objects. Stateless; any thread.
class PERU_EXPORT CPipeManager : public CObject, public virtual IPipeManager {
public:
    P<IPipeServer> createPipeServer(const String& name) override;
    P<IPipeClient> createPipeClient(const String& name) override;
};

/// The creator of the global pipe manager.
PERU_EXPORT P<IPipeManager> createPipeManager();

}  // namespace peru::win32
