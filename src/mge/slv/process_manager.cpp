// mge/slv/process_manager.cpp: the worker process, its pipe and its report.
#include "mge/slv/process_manager.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mge/slv/ack_packet.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/slv_error.h"
#include "moviedisc/kvrstatus/rgb_image.h"
#include "moviedisc/kvrstatus/yuv420_image.h"
#include "peru/cast.h"
#include "peru/pipe_manager.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/spawn.h"
#include "peru/win32/os/thread.h"
#include "peru/win32/os/whole_file.h"
#include "peru/win32/pipe_server.h"
#include "peru/win32/utf8_text.h"

namespace mge::slv {

namespace os = peru::win32::os;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

namespace {

// The crash check reads at most this much of the report.
constexpr size_t kMaxReportBytes = 1 << 20;
// How long the worker may take to end by itself once its pipe closed.
constexpr int64_t kWorkerEndMs = 10000;

std::string pathOf(const peru::IURI* uri) { return toUTF8Bytes(peru::uriToPathViaSystem(uri, 0)); }

}  // namespace

peru::String makePipeName(const void* owner) {
    char name[64];
    std::snprintf(name, sizeof name, "vornexa-%08x-%08x-%08x",
                  static_cast<unsigned>(peru::getSystem()->getProcessId()),
                  static_cast<unsigned>(os::currentThreadId()),
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(owner)));
    return name;
}

CProcessManager::CProcessManager(const peru::IURI* programUri)
    : m_programUri(peru::makeURI(*programUri)),
      m_reportUri(peru::getSystem()->createUniqueFile(peru::getSystem()->getTempFolder().get(),
                                                      "vornexa_", "_log")) {}

CProcessManager::~CProcessManager() {
    endWorker();
    removeReport();
}

void CProcessManager::endWorker() noexcept {
    try {
        if (m_server)
            m_server->stop();
        if (m_pipe)
            m_pipe->close();
    } catch (const std::exception&) {
        // Closing ends the worker's pipe; a failure there leaves nothing
        // to do but end the process below.
    }
    m_pipe = nullptr;
    m_server = nullptr;
    if (m_pid > 0 && !m_reaped) {
        int exitCode = 0;
        // The worker ends by itself once its pipe closes.
        if (!os::waitForChild(m_pid, kWorkerEndMs, exitCode)) {
            os::killChild(m_pid);
            os::waitForChild(m_pid, -1, exitCode);
        }
        m_reaped = true;
    }
}

void CProcessManager::removeReport() noexcept {
    // A worker that ended well wrote nothing, one the user stopped reported only the
    // stop, and a report the crash check read goes on whole in its error (the production
    // logs it); any other report stays for whoever looks. The worker has ended here, so
    // nothing writes the file after.
    try {
        std::error_code ignored;
        const std::filesystem::path report(pathOf(m_reportUri.get()));
        if (std::filesystem::is_regular_file(report, ignored) &&
            (m_reportDiscarded || std::filesystem::file_size(report, ignored) == 0))
            std::filesystem::remove(report, ignored);
    } catch (const std::exception&) {
        // Leaves the file, as a run without this clean-up would.
    }
}

void CProcessManager::waitForWorker() {
    m_pipeName = makePipeName(this);
    m_server = peru::getPipeManager()->createPipeServer(m_pipeName);
    m_pipe = m_server->acceptClient(this);
    if (m_pipe)
        return;
    if (m_pid > 0 && hasWorkerEnded()) {
        checkWorkerCrash();
        throw CSlvError("worker ended before connecting");
    }
    throw CSlvError("Client connection disappeared after connecting.");
}

bool CProcessManager::startWorker() {
    peru::ISystem* system = peru::getSystem().get();
    if (!system->exists(m_programUri.get()))
        throw CSlvError(peru::String(m_programUri->toUTF8String()) + " is missing");
    std::string program = pathOf(m_programUri.get());
    std::string workingFolder = pathOf(system->getCurrentFolder().get());
    // The worker reads its arguments as "%d %s %s"; each is one field of
    // the vector, never passed through a shell.
    std::vector<std::string> arguments = {program, std::to_string(system->getProcessId()),
                                          toUTF8Bytes(m_pipeName),
                                          toUTF8Bytes(m_reportUri->toEscapedString())};
    int error = 0;
    pid_t pid = os::spawnProcess(program, arguments, workingFolder, 0, error);
    if (pid <= 0)
        throw CSlvError("Error while executing slave");
    m_pid = pid;
    // Only the worker may connect, and its end ends the wait.
    peru::cast<peru::win32::CPipeServer>(m_server.get())->setExpectedPeerProcess(pid);
    return true;
}

bool CProcessManager::hasWorkerEnded() {
    int exitCode = 0;
    if (!m_reaped && m_pid > 0)
        m_reaped = os::tryReapChild(m_pid, exitCode);
    return m_reaped;
}

bool CProcessManager::isPipeOpen() {
    return m_pipe && m_pipe->getOutStream() && m_pipe->getInStream();
}

bool CProcessManager::isWorkerRunning() { return !m_exchangeFailed && isPipeOpen(); }

void CProcessManager::sendPacket(const IDataPacket* packet) {
    if (!isWorkerRunning())
        raiseNotRunning();
    try {
        writePacket(m_pipe.get(), packet);
    } catch (const peru::CException&) {
        m_exchangeFailed = true;
        checkWorkerCrash();
        throw;
    }
}

peru::P<IDataPacket> CProcessManager::receivePacket() {
    if (!isWorkerRunning())
        raiseNotRunning();
    try {
        return readPacket(m_pipe.get());
    } catch (const peru::CException&) {
        m_exchangeFailed = true;
        checkWorkerCrash();
        throw;
    }
}

void CProcessManager::sendPacketBlocking(const IDataPacket* packet) {
    sendPacket(packet);
    peru::P<IDataPacket> reply = receivePacket();
    if (!isAckPacket(reply.get()))
        throw CSlvError("sendPacketBlocking, no ack packet returned");
}

peru::IInStream* CProcessManager::inStream() {
    peru::IInStream* in = m_pipe ? m_pipe->getInStream().get() : nullptr;
    if (!in)
        raiseNotRunning();
    return in;
}

peru::P<moviedisc::kvrstatus::IRGBImage> CProcessManager::readRGBImage() {
    auto image = peru::newObject<moviedisc::kvrstatus::CRGBImage>();
    image->readFrom(inStream());
    return image;
}

peru::P<moviedisc::kvrstatus::IYUV420Image> CProcessManager::readYUV420Image() {
    auto image = peru::newObject<moviedisc::kvrstatus::CYUV420Image>();
    image->readFrom(inStream());
    return image;
}

void CProcessManager::raiseNotRunning() {
    // A worker that has gone may have said why: its report comes first.
    checkWorkerCrash();
    throw CSlvError("Can't send packet, because there is no slave process running");
}

void CProcessManager::awaitEndingWorker() {
    // A worker whose pipe has closed is ending, and may write its report only
    // after the pipe closed (while its stack unwinds): the report is whole once
    // the worker has gone.
    if (m_pid <= 0 || m_reaped || isPipeOpen())
        return;
    int exitCode = 0;
    m_reaped = os::waitForChild(m_pid, kWorkerEndMs, exitCode);
}

void CProcessManager::checkWorkerCrash() {
    awaitEndingWorker();
    peru::ISystem* system = peru::getSystem().get();
    if (!system->exists(m_reportUri.get()))
        return;
    std::string uriText = toUTF8Bytes(m_reportUri->toEscapedString());
    std::fprintf(stderr, "vornexa: crash crashlogfile: %s\n", uriText.c_str());
    std::string path = pathOf(m_reportUri.get());
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (attempt > 0)
            os::sleepMilliseconds(500);
        std::string report;
        bool truncated = false;
        if (!os::readOwnFileStart(path, kMaxReportBytes, report, truncated))
            continue;
        // An empty report tells nothing: the first failure says more.
        if (report.empty())
            return;
        if (truncated)
            report += "\n[truncated]";
        else
            m_reportDiscarded = true;  // the error carries all of it
        throw CSlvError(peru::String("Error in vornexa:\n\n") + fromUTF8Bytes(report));
    }
    throw CSlvError(peru::String("crash in slave, but errorfile could not be opened!") +
                    fromUTF8Bytes(path));
}

}  // namespace mge::slv
