// The shared pieces of the file browser's benchmarks: the toolkit started
// once for the program (support/bench_app.h), and the platform's file system
// with one folder as its only root.
#pragma once

#include <string>
#include <utility>

#include "peru/const_array.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "support/bench_app.h"

namespace lumi_bench {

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
