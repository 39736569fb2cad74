// fuzz/replay/replay_main.cpp: the main of every corpus replay program. It
// feeds each file named on the command line, or found in a named folder, once
// through the target's LLVMFuzzerTestOneInput, as libFuzzer does when given
// files, so CI checks a corpus with any compiler and without libFuzzer.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

// libFuzzer's -malloc_limit_mb for the replay: under AddressSanitizer an
// allocation above it aborts with a report, as it would while fuzzing.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=1100:allocator_may_return_null=0";
}

namespace {

namespace fs = std::filesystem;

// The input being replayed, for the message of a time-out.
char g_current[4096];

void onTimeout(int) {
    static const char text[] = "replay: time-out on ";
    (void)!write(2, text, sizeof text - 1);
    (void)!write(2, g_current, strlen(g_current));
    (void)!write(2, "\n", 1);
    _exit(70);
}

bool collectInputs(const char* argument, std::vector<fs::path>& inputs) {
    std::error_code error;
    fs::path path(argument);
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", argument);
        return false;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path, error))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    unsigned timeoutSeconds = 0;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-timeout=", 9) == 0)
            timeoutSeconds = unsigned(std::strtoul(argv[i] + 9, nullptr, 10));
        else if (argv[i][0] == '-')
            std::fprintf(stderr, "replay: ignoring %s\n", argv[i]);
        else if (!collectInputs(argv[i], inputs))
            return 2;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s [-timeout=seconds] file-or-folder...\n"
                             "(no inputs found: a target needs a seed corpus)\n", argv[0]);
        return 2;
    }
    std::signal(SIGALRM, onTimeout);
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
        if (!file.eof() && file.fail()) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 2;
        }
        std::snprintf(g_current, sizeof g_current, "%s", input.c_str());
        std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
        // The target sees a buffer of exactly the file's size, so that a
        // sanitizer catches a read past its end.
        uint8_t* copy = static_cast<uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
        std::copy(bytes.begin(), bytes.end(), copy);
        alarm(timeoutSeconds);
        LLVMFuzzerTestOneInput(copy, bytes.size());
        alarm(0);
        std::free(copy);
    }
    std::fprintf(stderr, "replay: %zu inputs, no fault\n", inputs.size());
    return 0;
}
