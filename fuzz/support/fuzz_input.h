// fuzz/support/fuzz_input.h: ways to hand a fuzz input to a reader as the
// program would: a memory stream named like a file, or a file on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "peru/memory_io_stream.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace lumi_fuzz {

/// Inputs above this size are skipped, as libFuzzer's -max_len=1048576 does.
inline constexpr size_t kMaxInput = size_t(1) << 20;

/// A seekable stream over the bytes whose URI is `uri` (none for null).
inline peru::P<peru::CMemoryIOStream> memoryStream(const uint8_t* data, size_t size,
                                                  const char* uri) {
    peru::P<peru::IURI> name = uri ? peru::makeURI(peru::String(uri)) : peru::P<peru::IURI>();
    auto stream = peru::newObject<peru::CMemoryIOStream>(nullptr, name.get());
    if (size > 0)
        stream->write(data, int32_t(size));
    stream->seek(0);
    return stream;
}

/// Writes the bytes to a file of this process in the temporary folder, named
/// `name` there, and answers its path; the next input overwrites it.
inline std::string writeInputFile(const uint8_t* data, size_t size, const std::string& name) {
    // Removed with everything in it when the process ends.
    struct SFolder {
        SFolder() : path("/tmp/lumi-fuzz-" + std::to_string(getpid())) { mkdir(path.c_str(), 0700); }
        ~SFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    };
    static const SFolder folder;
    std::string path = folder.path + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace lumi_fuzz
