// fuzz/support/fuzz_file.h: a fuzz input written to a file of the fuzzing process, for
// readers that take a path. Uses the standard library only, so targets of libraries that do
// not link the base library can use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace lumi_fuzz {

/// Inputs above this size are skipped, as libFuzzer's -max_len=1048576 does.
inline constexpr size_t kMaxInput = size_t(1) << 20;

/// A folder of this process in the temporary folder, removed with everything in it when the
/// process ends.
inline const std::string& inputFolder() {
    struct SFolder {
        SFolder() : path("/tmp/lumi-fuzz-" + std::to_string(getpid())) {
            mkdir(path.c_str(), 0700);
        }
        ~SFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    };
    static const SFolder folder;
    return folder.path;
}

/// Writes the bytes to a file named `name` in this process's folder and answers its path; the
/// next input overwrites it.
inline std::string writeInputFile(const uint8_t* data, size_t size, const std::string& name) {
    std::string path = inputFolder() + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace lumi_fuzz
