// A child for the process tests. Its first argument says what to do:
//   args <file> <argument>...  writes the arguments after <file>, each ended
//                              by a zero byte, into <file>
//   exit <code>                ends with that code
//   cwd <file>                 writes its current folder into <file>
//   nice <file>                writes its nice value into <file>
//   fds <file>                 writes how many descriptors it has open
//   sleep                      sleeps until it is killed
//   lock <name> <file>         takes the named global mutex, then creates
//                              <file> and sleeps until it is killed
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "peru/mutex_factory.h"
#include "peru/string.h"

namespace {

int writeFile(const char* path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return out ? 0 : 2;
}

int countOpenDescriptors() {
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    while (dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(folder);
    return count - 1;  // the listing's own descriptor
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 100;
    std::string mode = argv[1];
    if (mode == "exit" && argc == 3)
        return std::atoi(argv[2]);
    if (mode == "sleep") {
        for (;;)
            pause();
    }
    if (argc < 3)
        return 100;
    if (mode == "args") {
        std::string content;
        for (int i = 3; i < argc; ++i) {
            content += argv[i];
            content += '\0';
        }
        return writeFile(argv[2], content);
    }
    if (mode == "cwd") {
        char folder[4096];
        return getcwd(folder, sizeof folder) ? writeFile(argv[2], folder) : 3;
    }
    if (mode == "nice") {
        errno = 0;
        int nice = getpriority(PRIO_PROCESS, 0);
        return writeFile(argv[2], std::to_string(nice));
    }
    if (mode == "lock" && argc == 4) {
        peru::P<peru::IMutex> mutex = peru::createGlobalMutex(peru::String::fromUTF8(argv[2], -1));
        mutex->lock();
        writeFile(argv[3], "locked");
        for (;;)
            pause();
    }
    if (mode == "fds")
        return writeFile(argv[2], std::to_string(countOpenDescriptors()));
    return 100;
}
