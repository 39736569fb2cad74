// web/web_peers.h: the loopback peers of the web tests: python3 servers
// (tests/web/http_peer.py) over plain HTTP and TLS with certificates made by
// openssl for the run, and what they logged.
#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace lumi_test {

/// One python3 peer, stopped with the object.
class CWebPeer {
public:
    /// Starts the peer; `certificate` names a pair "<name>.pem"/"<name>.key"
    /// in `folder`, empty for plain HTTP. `plainPeer` is the name of the
    /// plain peer that "/to-http" redirects to.
    CWebPeer(const std::string& folder, const std::string& name, const std::string& certificate,
             const std::string& plainPeer = {})
        : m_log(folder + "/" + name + ".log"), m_portFile(folder + "/" + name + ".port"),
          m_tls(!certificate.empty()) {
        std::vector<std::string> arguments = {"python3", "-S", LUMI_WEB_TEST_DIR "/http_peer.py",
                                              "--port-file", m_portFile, "--log", m_log};
        if (m_tls) {
            arguments.insert(arguments.end(), {"--cert", folder + "/" + certificate + ".pem",
                                               "--key", folder + "/" + certificate + ".key"});
        }
        if (!plainPeer.empty())
            arguments.insert(arguments.end(),
                             {"--plain-port-file", folder + "/" + plainPeer + ".port"});
        m_process = std::make_unique<CChildProcess>(arguments);
    }

    /// Starts another peer script: `command` followed by "--port-file" and
    /// "--log" with this peer's files; plain HTTP.
    CWebPeer(const std::string& folder, const std::string& name, std::vector<std::string> command)
        : m_log(folder + "/" + name + ".log"), m_portFile(folder + "/" + name + ".port"),
          m_tls(false) {
        command.insert(command.end(), {"--port-file", m_portFile, "--log", m_log});
        m_process = std::make_unique<CChildProcess>(command);
    }

    /// Waits until the peer listens (python3 starts slowly on a busy
    /// machine); false after 60 s.
    bool waitUntilListening() {
        for (int i = 0; i < 3000 && m_port == 0 && m_process->isStarted(); ++i) {
            std::ifstream(m_portFile) >> m_port;
            if (m_port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return m_port != 0;
    }

    bool isRunning() const { return m_port != 0; }
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return (m_tls ? "https://" : "http://") + host + ":" + std::to_string(m_port) + path;
    }
    peru::P<peru::IURI> uri(const std::string& path) const {
        return peru::makeURI(peru::win32::fromUTF8Bytes(url(path)));
    }
    int port() const { return m_port; }

    /// The log's lines so far; `clearLog` starts it afresh.
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    /// The lines that start with `prefix`, without it.
    std::vector<std::string> logged(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : logLines()) {
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line.substr(prefix.size()));
        }
        return found;
    }
    void clearLog() const { std::ofstream(m_log, std::ios::trunc); }

private:
    std::string m_log;
    std::string m_portFile;
    bool m_tls;
    int m_port = 0;
    std::unique_ptr<CChildProcess> m_process;
};

/// The certificates and the peers of a test suite: plain HTTP and TLS with
/// the test CA's certificate; on request also TLS with a foreign CA's
/// certificate and with one for another host name.
class CWebPeers {
public:
    CWebPeers() {
        certificatesMade = std::system(("sh " LUMI_WEB_TEST_DIR "/make_test_certificates.sh " +
                                        folder.path())
                                           .c_str()) == 0;
        plain = std::make_unique<CWebPeer>(folder.path(), "plain", "");
        tls = std::make_unique<CWebPeer>(folder.path(), "tls", "server", "plain");
        // Started together, waited for together.
        ready = certificatesMade && plain->waitUntilListening();
        ready = tls->waitUntilListening() && ready;
    }
    /// Starts the peers with the foreign CA's certificate and with the one
    /// for another host name (only the certificate tests need them).
    bool startCertificatePeers() {
        foreign = std::make_unique<CWebPeer>(folder.path(), "foreign", "foreign");
        otherHost = std::make_unique<CWebPeer>(folder.path(), "other", "other_host");
        const bool foreignListens = foreign->waitUntilListening();
        return otherHost->waitUntilListening() && foreignListens;
    }
    bool isReady() const { return ready; }
    std::string caFile() const { return folder.path() + "/test_ca.pem"; }
    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    CTempFolder folder;
    bool certificatesMade = false;
    bool ready = false;
    std::unique_ptr<CWebPeer> plain, tls, foreign, otherHost;
};

}  // namespace lumi_test
