// peru/win32/os/dynamic_library.cpp: dlopen, dlsym and dlclose.
#include "peru/win32/os/dynamic_library.h"

#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace peru::win32::os {

namespace {

// Compares only the tail of the text. The size test has to come first, because `text.size() -
// length` would wrap around for a text shorter than the ending.
bool endsWithIgnoreCase(const std::string& text, const char* end) {
    size_t length = std::char_traits<char>::length(end);
    return text.size() >= length &&
           strcasecmp(text.c_str() + text.size() - length, end) == 0;
}

}  // namespace

std::string programFolder() {
    std::vector<char> buffer(4096);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path silently and adds no terminator, so a result that fills the buffer
    // may be incomplete and counts as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        return std::string();
    std::string path(buffer.data(), static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

std::string resolveLibraryFile(const std::string& name, const std::string& folder) {
    // A NUL inside the name would end the path early once it is passed on as a C string.
    if (name.empty() || name.find('\0') != std::string::npos)
        return std::string();
    if (name[0] == '/')
        return name;
    // A relative path with a folder would be read against the current folder.
    if (name.find('/') != std::string::npos || name == "." || name == ".." || folder.empty())
        return std::string();
    std::string base = name;
    if (endsWithIgnoreCase(base, ".dll"))
        base.resize(base.size() - 4);
    if (base.empty())
        return std::string();
    // "Foo.dll" becomes "libFoo.so" and "libfoo.so" stays as it is, but "libfoo" becomes
    // "liblibfoo.so", because the prefix counts only together with the ".so" ending.
    bool sharedObject = base.compare(0, 3, "lib") == 0 && endsWithIgnoreCase(base, ".so");
    return folder + "/" + (sharedObject ? base : "lib" + base + ".so");
}

void* openLibrary(const std::string& name) {
    std::string file = resolveLibraryFile(name, programFolder());
    if (file.empty())
        return nullptr;
    // RTLD_NOW resolves the library's undefined symbols here, so a missing function fails the load
    // and not a later call.
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void closeLibrary(void* handle) {
    dlclose(handle);
}

void* findSymbol(void* handle, const std::string& name) {
    return dlsym(handle, name.c_str());
}

}  // namespace peru::win32::os
