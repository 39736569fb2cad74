// support/temp_folder.h: a fresh folder for one test, removed with its
// contents afterwards, and "file" URIs of names inside it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/uri_to_path.h"

namespace lumi_test {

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

    std::string path(const std::string& name) const { return m_path + "/" + name; }
    peru::P<peru::IURI> uri(const std::string& name) const {
        std::string full = path(name);
        return peru::pathToURIViaSystem(
            peru::String::fromUTF8(full.c_str(), static_cast<int>(full.size())));
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

private:
    std::string m_path;
};

}  // namespace lumi_test
