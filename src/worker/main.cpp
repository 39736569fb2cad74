// worker/main.cpp: the render worker `vornexa`: reads (editor pid, pipe
// name, report URI), connects to the editor's pipe and serves its requests
// until the pipe closes. Exit codes: -4 bad command line, -1 no connection,
// -2 pipe closed, -3 a packet that is no request, 0 after an error report.
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "mge/i_error.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "moviedisc/handler/i_error.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/pipe_manager.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/utf8_text.h"
#include "worker/app.h"
#include "worker/toolkit_start.h"
#include "worker/worker_report.h"

namespace {

constexpr int kBadCommandLine = -4;
constexpr int kNoConnection = -1;
constexpr int kPipeClosed = -2;
constexpr int kUnexpectedPacket = -3;
/// The longest the loop waits before it looks at the pipe again.
constexpr int kPollMs = 100;

/// The three fields of the command line, bounded as the editor's texts are.
bool readCommandLine(int argc, char** argv, std::string& pipeName, std::string& logUri) {
    if (argc < 4)
        return false;
    char* end = nullptr;
    std::strtol(argv[1], &end, 10);
    if (end == argv[1])
        return false;
    pipeName = argv[2];
    logUri = argv[3];
    return !pipeName.empty() && pipeName.size() <= 511 && !logUri.empty() && logUri.size() <= 1023;
}

int serve(peru::IPipeClient* pipe, worker::CApp& app) {
    for (;;) {
        if (pipe->bytesAvailable() != 0) {
            peru::P<mge::slv::IDataPacket> packet = mge::slv::readPacket(pipe);
            const peru::String type = packet->getTypeName();
            if (type == peru::String("CFunctionCallPacket")) {
                app.dispatch(static_cast<mge::slv::CFunctionCallPacket*>(
                    peru::cast<mge::slv::CFunctionCallPacket>(packet.get())));
            } else if (type == peru::String("CBouncePacket")) {
                mge::slv::writePacket(pipe, packet.get());
            } else {
                return kUnexpectedPacket;
            }
        } else {
            // Polls every 100 ms, but a request or the editor's end wakes it at once.
            pipe->waitForBytes(kPollMs);
        }
        if (!pipe->isConnected())
            return kPipeClosed;
    }
}

/// Loads the movie engine (and with it FFmpeg's libraries) on a thread of its own while the
/// toolkit starts: both take long, and the first request needs the engine. The real load
/// later finds it loaded; a library that fails here fails there again, with its report.
class CEnginePreload {
public:
    CEnginePreload()
        : m_thread([this] { m_engine = peru::win32::os::openLibrary("quorvane.dll"); }) {}
    ~CEnginePreload() { m_thread.join(); }  // the engine stays loaded for the process
    CEnginePreload(const CEnginePreload&) = delete;
    CEnginePreload& operator=(const CEnginePreload&) = delete;

private:
    void* m_engine = nullptr;
    std::thread m_thread;
};

int run(const std::string& pipeName, const std::string& logUri) {
    peru::P<peru::IURI> uri = peru::makeURI(peru::win32::fromUTF8Bytes(logUri));
    worker::setWorkerLogPath(peru::win32::toUTF8Bytes(peru::uriToPathViaSystem(uri.get(), 0)));
    worker::installCrashHandlers();
    std::optional<CEnginePreload> preload(std::in_place);
    worker::startToolkit("vornexa");
    preload.reset();
    peru::P<peru::IPipeClient> pipe =
        peru::getPipeManager()->createPipeClient(peru::win32::fromUTF8Bytes(pipeName));
    if (!pipe->connect())
        return kNoConnection;
    peru::P<worker::CApp> app = worker::getWorkerApp();
    app->setPipeClient(pipe);
    return serve(pipe.get(), *app);
}

/// Releases what the requests made, when the application object exists
/// (asking the registry would retry a construction that failed).
void releaseWork() {
    if (worker::CApp* app = worker::findWorkerApp())
        app->releaseAll();
}

}  // namespace

int main(int argc, char** argv) {
    std::string pipeName, logUri;
    if (!readCommandLine(argc, argv, pipeName, logUri))
        return kBadCommandLine;
    try {
        return run(pipeName, logUri);
    } catch (const peru::CException& error) {
        releaseWork();
        worker::writeWorkerLog(worker::reportOf(error));
    } catch (moviedisc::IError& error) {
        releaseWork();
        worker::writeWorkerLog(worker::reportOf(error));
    } catch (const mge::IError& error) {
        releaseWork();
        worker::writeWorkerLog(worker::reportOf(error));
    } catch (const std::exception& error) {
        releaseWork();
        worker::writeWorkerLog(worker::reportOf(error));
    } catch (...) {
        // An error of no known family leaves no report; the editor sees the
        // pipe close and finds the report empty.
        releaseWork();
    }
    return 0;
}
