// The shared pieces of the file browser's benchmarks: the toolkit started
// once for the program, and the platform's file system with one folder as
// its only root.
#pragma once

#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/init.h>

#include "peru/const_array.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"

namespace lumi_bench {

/// Starts the application on the first call; false without a display.
inline bool startBenchApp(const char* programName) {
    static bool started = [programName] {
        static int argc = 1;
        static std::string name = programName;
        static char* argv[] = {name.data(), nullptr};
        wxApp::SetInstance(new wxApp);
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

/// The platform's file system with one folder as its only root.
class CBenchRootedFileSystem : public peru::win32::CFileSystem {
public:
    explicit CBenchRootedFileSystem(std::string root) : m_root(std::move(root)) {}
    peru::P<peru::IConstArray> getRootObjects() override {
        peru::P<peru::CConstArray> uris = peru::CConstArray::create();
        uris->add(peru::win32::toFileURI(m_root, true).get());
        return uris;
    }

private:
    std::string m_root;
};

}  // namespace lumi_bench
