// support/temp_folder.h: a fresh folder for one test, removed with its
// contents afterwards, and "file" URIs of names inside it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/uri_to_path.h"

namespace lumi_test {

/// The bytes of a file; empty when it cannot be read.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class CTempFolder {
public:
    CTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~CTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string path(const std::string& name) const { return m_path + "/" + name; }
    peru::P<peru::IURI> uri(const std::string& name) const {
        std::string full = path(name);
        return peru::pathToURIViaSystem(
            peru::String::fromUTF8(full.c_str(), static_cast<int>(full.size())));
    }
    void write(const std::string& name, const std::string& bytes) const {
        writeBytes(path(name), bytes);
    }
    std::string read(const std::string& name) const { return readBytes(path(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

private:
    std::string m_path;
};

/// Runs a shell command line (test tools only) and answers its exit status.
inline int run(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace lumi_test
