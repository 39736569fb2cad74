// kvr2/common/slave_handler.cpp: starting, connecting, checking and ending a
// plug-in host process.
#include "kvr2/common/slave_handler.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "kvr2/common/host_log_poll.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/kvr_plugin_client.h"
#include "kvr2/common/plugin_module.h"
#include "peru/cast.h"
#include "peru/i_system.h"
#include "peru/memory_manager.h"
#include "peru/pipe_manager.h"
#include "peru/process_manager.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/command_line.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/i_win32_process.h"
#include "peru/win32/pipe_server.h"
#include "peru/win32/utf8_text.h"

namespace kvr2::common {

namespace {

std::mutex g_programLock;
peru::P<peru::IURI> g_programForTesting;  // guarded by g_programLock

peru::P<peru::IURI> hostProgram() {
    {
        std::lock_guard<std::mutex> locked(g_programLock);
        if (g_programForTesting)
            return g_programForTesting;
    }
    // The host lies beside our program, as the plug-in libraries do.
    std::string module = peru::win32::toUTF8Bytes(
        peru::uriToPathViaSystem(CPluginModule::getModuleURI("x").get(), 0));
    return peru::pathToURIViaSystem(
        peru::win32::fromUTF8Bytes(module.substr(0, module.rfind('/') + 1) + "kvr2_slave"));
}

std::string localPath(const peru::IURI* uri) {
    return peru::win32::toUTF8Bytes(peru::uriToPathViaSystem(uri, 0));
}

[[noreturn]] void raiseReport(const std::string& report) {
    throw CKVRError(peru::String("CKVRPluginBoxed::checkForSlaveError: Error in kvr2_slave:\n\n") +
                    peru::win32::fromUTF8Bytes(report));
}

}  // namespace

CSlaveHandler::CSlaveHandler(const peru::P<IKVRContext>& context, const peru::String& pluginName,
                             int32_t priority)
    : m_priority(priority), m_context(context), m_pluginName(pluginName) {
    peru::P<peru::IURI> folder;
    if (m_context && m_context->getBaseDirectories())
        folder = m_context->getBaseDirectories()->getTempFolder();
    if (!folder)
        folder = peru::getSystem()->getTempFolder();
    m_errorFile = peru::getSystem()->createUniqueFile(folder.get(), "kvr2_slave_", "_log");
}

CSlaveHandler::~CSlaveHandler() {
    try {
        endHost();
    } catch (...) {
        // Saying goodbye to a host must not fail its owner.
    }
    if (m_errorFile && peru::getSystem()->exists(m_errorFile.get()))
        peru::getSystem()->deleteFile(m_errorFile.get());
}

void CSlaveHandler::endHost() {
    if (m_client) {
        try {
            m_client->quit();
        } catch (...) {
            // The host may be gone already.
        }
        m_client = nullptr;
    }
    m_connection = nullptr;
    m_pipeServer = nullptr;
    if (auto* process = peru::query<peru::win32::IWin32Process>(m_process.get())) {
        if (!process->waitForExit(kQuitLimitMs))
            process->terminate();
    }
    m_process = nullptr;
}

void CSlaveHandler::terminateHost() {
    if (auto* process = peru::query<peru::win32::IWin32Process>(m_process.get()))
        process->terminate();
}

peru::P<IKVRPluginRemote> CSlaveHandler::getPluginClient() {
    if (!m_client)
        createSlave();
    return peru::P<IKVRPluginRemote>(m_client.get());
}

void CSlaveHandler::createSlave() {
    char name[64];
    std::snprintf(name, sizeof name, "kvr2_slave-%08x-%08x-%08x",
                  static_cast<unsigned>(peru::getSystem()->getProcessId()),
                  static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())),
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
    m_pipeName = name;
    m_pipeServer = peru::getPipeManager()->createPipeServer(m_pipeName);
    if (auto* server = peru::query<peru::win32::CPipeServer>(m_pipeServer.get()))
        server->setAcceptLimit(kConnectLimitMs);
    m_connection = m_pipeServer->acceptClient(this);
    if (!m_connection) {
        // A host that died before connecting usually says why.
        if (auto* process = peru::query<peru::win32::IWin32Process>(m_process.get())) {
            if (!process->waitForExit(0))
                process->terminate();
        }
        m_process = nullptr;
        m_pipeServer = nullptr;
        checkForSlaveError();
        throw CKVRError("CKVRPluginBoxed::createSlave: Client connection disappeared after connecting.");
    }
    peru::P<peru::IMemoryManager> memory =
        m_context ? m_context->getMemoryManager() : peru::P<peru::IMemoryManager>();
    if (!memory)
        memory = peru::CMemoryManager::create();
    m_client = peru::newObject<CKVRPluginClient>(m_connection->getInStream(),
                                                 m_connection->getOutStream(), memory);
    if (m_context && m_context->getLogManager())
        mergeHostLog(m_context.get(), m_client->getLog());
}

peru::String CSlaveHandler::buildArguments() {
    using peru::win32::quoteCommandLineArgument;
    peru::P<ILogManager> log = m_context ? m_context->getLogManager() : nullptr;
    const int32_t level = log ? log->getLevel() : 0;
    const int64_t mask = m_context ? m_context->getTypeMask() : 0;
    const bool switch2 = m_context && m_context->getSwitch2();
    const bool switch3 = m_context && m_context->getSwitch3();
    std::string pipeName = peru::win32::toUTF8Bytes(m_pipeName);
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " %d %" PRId64 " %d %d", level, mask, switch2 ? 1 : 0,
                  switch3 ? 1 : 0);
    // Each text is quoted, so that blanks and quotes in a path keep it whole.
    std::string text = " " + std::to_string(peru::getSystem()->getProcessId()) + " " +
                       quoteCommandLineArgument(pipeName) + " " +
                       quoteCommandLineArgument(peru::win32::toUTF8Bytes(m_pluginName)) + " " +
                       quoteCommandLineArgument(localPath(m_errorFile.get())) + numbers;
    return peru::win32::fromUTF8Bytes(text);
}

bool CSlaveHandler::onPipeCreated() {
    peru::P<peru::IURI> program = hostProgram();
    peru::P<peru::IURI> folder = peru::getSystem()->getCurrentFolder();
    m_process = peru::startProcess(program.get(), buildArguments(),
                                   peru::PFrail<peru::IURI>(folder.get(), false),
                                   peru::PFrail<peru::IURI>(), m_priority);
    auto* process = peru::query<peru::win32::IWin32Process>(m_process.get());
    if (auto* server = peru::query<peru::win32::CPipeServer>(m_pipeServer.get()); server && process)
        server->setExpectedPeerProcess(process->getHandle());
    return true;
}

bool CSlaveHandler::isConnected() {
    return m_connection && m_connection->isConnected();
}

void CSlaveHandler::checkForSlaveError() {
    peru::ISystem* system = peru::getSystem().get();
    if (!m_errorFile || !system->exists(m_errorFile.get()) || system->getFileSize(m_errorFile.get()) == 0)
        return;
    const std::string path = localPath(m_errorFile.get());
    peru::win32::outputDebugText(peru::win32::fromUTF8Bytes("kvr2_slave: crash crashlogfile: " + path + "\n"));
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            continue;
        }
        std::string report(static_cast<size_t>(kMaxReportBytes), '\0');
        file.read(report.data(), kMaxReportBytes);
        report.resize(static_cast<size_t>(file.gcount()));
        if (file.peek() != std::char_traits<char>::eof())
            report += "\n...";
        file.close();
        system->deleteFile(m_errorFile.get());
        raiseReport(report);
    }
    throw CKVRError(peru::String("CKVRPluginBoxed::checkForSlaveError: crash in slave, but errorfile could not be opened!") +
                    peru::win32::fromUTF8Bytes(path));
}

int32_t CSlaveHandler::getHostProcessIdForTesting() {
    auto* process = peru::query<peru::win32::IWin32Process>(m_process.get());
    return process ? process->getHandle() : 0;
}

void CSlaveHandler::setHostProgramForTesting(const peru::IURI* program) {
    std::lock_guard<std::mutex> locked(g_programLock);
    g_programForTesting = program ? program->clone() : nullptr;
}

}  // namespace kvr2::common
