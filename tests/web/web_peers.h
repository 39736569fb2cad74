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
    /// `certificate` names a pair "<name>.pem"/"<name>.key" in `folder`;
    /// empty for plain HTTP.
    CWebPeer(const std::string& folder, const std::string& name, const std::string& certificate,
             const std::string& plainURL = {})
        : m_log(folder + "/" + name + ".log"), m_tls(!certificate.empty()) {
        const std::string portFile = folder + "/" + name + ".port";
        std::vector<std::string> arguments = {"python3", LUMI_WEB_TEST_DIR "/http_peer.py",
                                              "--port-file", portFile, "--log", m_log};
        if (m_tls) {
            arguments.insert(arguments.end(), {"--cert", folder + "/" + certificate + ".pem",
                                               "--key", folder + "/" + certificate + ".key"});
        }
        if (!plainURL.empty())
            arguments.insert(arguments.end(), {"--plain-url", plainURL});
        m_process = std::make_unique<CChildProcess>(arguments);
        for (int i = 0; i < 300 && m_port == 0; ++i) {
            std::ifstream(portFile) >> m_port;
            if (m_port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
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
    bool m_tls;
    int m_port = 0;
    std::unique_ptr<CChildProcess> m_process;
};

/// The certificates and the four peers of a test suite: plain HTTP, TLS with
/// the test CA's certificate, with a foreign CA's and with one for another
/// host name.
class CWebPeers {
public:
    CWebPeers() {
        certificatesMade = std::system(("sh " LUMI_WEB_TEST_DIR "/make_test_certificates.sh " +
                                        folder.path())
                                           .c_str()) == 0;
        plain = std::make_unique<CWebPeer>(folder.path(), "plain", "");
        tls = std::make_unique<CWebPeer>(folder.path(), "tls", "server", plain->url(""));
        foreign = std::make_unique<CWebPeer>(folder.path(), "foreign", "foreign");
        otherHost = std::make_unique<CWebPeer>(folder.path(), "other", "other_host");
    }
    bool isReady() const {
        return certificatesMade && plain->isRunning() && tls->isRunning() &&
               foreign->isRunning() && otherHost->isRunning();
    }
    std::string caFile() const { return folder.path() + "/test_ca.pem"; }
    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    CTempFolder folder;
    bool certificatesMade = false;
    std::unique_ptr<CWebPeer> plain, tls, foreign, otherHost;
};

}  // namespace lumi_test
