// platform/kvr2/slave/host_main.cpp: the plug-in host process. Arguments:
// editor pid, pipe name, plug-in name, error file, log level, type mask,
// buffering switch, third switch.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kvr2/audio/kvr_context_audio.h"
#include "kvr2/common/plugin_module.h"
#include "kvr2/common/plugin_server.h"
#include "kvr2/common/remote_calls.h"
#include "peru/exception.h"
#include "peru/pipe_manager.h"
#include "peru/pipe_read_errors.h"
#include "peru/remote_stream_client.h"
#include "peru/win32/utf8_text.h"
#include "platform/kvr2/slave/error_report.h"

namespace {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Runs one plug-in in a process of its own. main sets up the error file and the context from its
// arguments; serve loads the plug-in, connects to the pipe and answers calls one at a time until
// told to stop. Failures before serving end the process with exit code 2 for the argument count, 3
// for the pipe or 4 for the plug-in, while a failed call is reported and serving goes on unless
// the stream is broken.
std::string describe(const peru::CException& error) {
    return "kvr2_slave: " + toUTF8Bytes(error.getType()) + ": " + toUTF8Bytes(error.getText());
}

/// Serves until "Quit" or the end of the pipe; the exit code.
int serve(const std::string& pipeName, const std::string& pluginName,
          const peru::P<kvr2::audio::IKVRContextAudio>& context) {
    // Only a plain module name: the library must lie beside this program.
    if (pluginName.empty() || pluginName.find('/') != std::string::npos) {
        kvr2_slave::reportError("kvr2_slave: invalid plug-in name '" + pluginName + "'");
        return 4;
    }
    peru::P<kvr2::common::IKVRPlugin> plugin;
    try {
        auto uri = kvr2::common::CPluginModule::getModuleURI(fromUTF8Bytes(pluginName));
        // Loaded before the pipe is connected, so a plug-in that fails to load ends the host
        // without a connection.
        plugin = peru::newObject<kvr2::common::CPluginModule>(context.get(), uri.get());
    } catch (const peru::CException& error) {
        kvr2_slave::reportError(describe(error));
        return 4;
    }
    peru::P<peru::IPipeClient> pipe = peru::getPipeManager()->createPipeClient(fromUTF8Bytes(pipeName));
    if (!pipe->connect()) {
        kvr2_slave::reportError("kvr2_slave: could not connect to pipe " + pipeName);
        return 3;
    }
    auto remote = peru::newObject<peru::CRemoteStreamClient>(pipe->getInStream(), pipe->getOutStream());
    bool quit = false;
    // Only sets a flag, which the loop tests once serveOnce has returned.
    remote->registerProcedure(peru::newObject<kvr2::common::CServedVoid>("Quit", [&quit] { quit = true; }));
    peru::P<kvr2::common::ILogManager> log = context->getLogManager();
    auto server = peru::newObject<kvr2::common::CPluginServer>(
        *remote, plugin, context->getMemoryManager(), [log] {
            peru::String text = log->toString();
            log->clear();
            return text;
        });
    log->logText(2, fromUTF8Bytes("kvr2_slave: serving plug-in " + pluginName));
    while (!quit) {
        try {
            // False alone does not end the loop: while the pipe is still connected, it tries
            // again.
            if (!remote->serveOnce() && !pipe->isConnected())
                break;
        } catch (const peru::CFinishedError&) {
            // Ends the loop without a report, which is why this handler stands before the general
            // one.
            break;
        } catch (const peru::CException& error) {
            // A failed call without reply: its caller learns of it from the file.
            kvr2_slave::reportError(describe(error));
            if (remote->isBroken())
                break;
        }
    }
    // The server was built on *remote and the plug-in, so it is let go before them.
    server = nullptr;
    remote = nullptr;
    plugin = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name too, so 8 arguments make 9.
    if (argc != 9) {
        std::fprintf(stderr, "kvr2_slave: expected 8 arguments, got %d\n", argc - 1);
        return 2;
    }
    // Comes before the context is created, so that a crash from there on is already recorded.
    kvr2_slave::installErrorReport(argv[4]);
    auto context = kvr2::audio::CKVRContextAudio::create();
    context->getLogManager()->setLevel(std::atoi(argv[5]));
    context->setTypeMask(std::strtoll(argv[6], nullptr, 10));
    context->setSwitch2(std::atoi(argv[7]) != 0);
    context->setSwitch3(std::atoi(argv[8]) != 0);
    return serve(argv[2], argv[3], context);
}
