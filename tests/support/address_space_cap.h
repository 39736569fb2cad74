// support/address_space_cap.h: runs a piece of a test in a forked child whose address
// space may grow by only so much, for readers that must refuse a crafted header before
// they allocate for the picture it declares.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <new>

namespace lumi_test {

/// The child's exit codes besides the body's own answer.
inline constexpr int kCapOutOfMemory = 2;  ///< the body ran out of its address space
inline constexpr int kCapNotSet = 3;       ///< the cap could not be set
inline constexpr int kCapRaised = 4;       ///< the body raised another exception

/// Runs `body` (answering an exit code: 0 for success, 1 for a wrong result) in a
/// forked child whose address space may grow by `megabytes` beyond what it holds at
/// the fork; `kCapOutOfMemory` when it raised `std::bad_alloc`, `kCapRaised` when
/// it raised anything else. The child's code, or
/// -1 when it did not exit. AddressSanitizer reserves address space beyond any cap:
/// tests skip under it.
template <typename Body> int runWithAddressSpaceCap(unsigned megabytes, Body body) {
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t cap =
            rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(megabytes) << 20);
        const rlimit limit{cap, cap};
        if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(kCapNotSet);
        try {
            _exit(body());
        } catch (const std::bad_alloc&) {
            _exit(kCapOutOfMemory);
        } catch (...) {
            // Never back into the test framework: the child would run the rest.
            _exit(kCapRaised);
        }
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace lumi_test
