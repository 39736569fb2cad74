// peru/win32/pipe_manager.cpp: the pipe manager.
#include "peru/win32/pipe_manager.h"

#include "peru/win32/pipe_client.h"
#include "peru/win32/pipe_server.h"

namespace peru::win32 {

P<IPipeServer> CPipeManager::createPipeServer(const String& name) {
    return newObject<CPipeServer>(name);
}

P<IPipeClient> CPipeManager::createPipeClient(const String& name) {
    return newObject<CPipeClient>(name);
}

P<IPipeManager> createPipeManager() { return newObject<CPipeManager>(); }

}  // namespace peru::win32
