// Reading and writing the full settings record through the user's hive, one
// pass each, against TinyXML reading a same-sized XML file and replacing it
// atomically (temporary file, fsync, rename), timed in the same run. The
// counter "vs_tinyxml" is our time per pass divided by the peer's.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include "med/shell/registry_key.h"
#include "med/shell/registry_settings.h"

namespace {

// Used for both the user's and the machine's key, so the two name the same path in different
// hives.
const char* const kKeyPath = "Software\\Tolmerra\\Tolmerra Lumivista 3";

// Reports success without keeping anything and leaves the caller's credentials as they were, so
// credential storage adds no time to the passes.
class CNoCredentials : public med::ICredentialStore {
public:
    bool readAll(med::PortalCredentials&) override { return true; }
    bool store(const wxString&, const wxString&, const wxString&) override { return true; }
};

class CBenchHost : public med::ISettingsHost {
public:
    wxFileName getHomeFolder() override { return wxFileName::DirName("/tmp"); }
    wxFileName getUserMusicFolder() override { return wxFileName::DirName("/tmp"); }
    wxFileName getUserPicturesFolder() override { return wxFileName::DirName("/tmp"); }
    void setLanguage(const wxString& code) override { language = code; }
    med::ICredentialStore& getCredentialStore() override { return credentials; }

    wxString language;
    CNoCredentials credentials;
};

std::string benchFolder() {
    // The process id keeps runs going on at the same time apart. Within one process the name stays
    // the same, so each call of the benchmark gets the same folder.
    std::string folder = std::filesystem::temp_directory_path().string() + "/lumi-settings-bench-" +
                         std::to_string(getpid());
    std::filesystem::create_directories(folder);
    return folder;
}

/// The peer: parse the file, then replace it atomically with its print.
void tinyXmlPass(const std::string& path) {
    TiXmlDocument document;
    document.LoadFile(path.c_str());
    TiXmlPrinter printer;
    document.Accept(&printer);
    // The temporary file lies beside the target, because rename replaces a file atomically only
    // within one file system. Syncing before the rename keeps the name from pointing at contents
    // not yet on disk.
    std::string temporary = path + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    ssize_t written = ::write(fd, printer.CStr(), printer.Size());
    benchmark::DoNotOptimize(written);
    ::fsync(fd);
    ::close(fd);
    std::rename(temporary.c_str(), path.c_str());
}

void settingsReadWrite(benchmark::State& state) {
    std::string folder = benchFolder();
    std::string hivePath = folder + "/HKCU.xml";
    peru::win32::CRegistryHive hive(hivePath, false);
    med::CRegistryKey userKey(hive, kKeyPath);
    med::CRegistryKey machineKey(peru::win32::CRegistryHive("", true), kKeyPath);
    CBenchHost host;
    med::SAppSettings settings;
    med::SAppSettingsExtras extras;
    settings.lastRandomPlugins.Add("fade");
    settings.lastDiscTitle = "Summer";
    // This first write has to come before the copy below, which takes the hive file as the peer's
    // input and so gives both sides the same contents.
    med::writeRegistrySettings(userKey, settings, extras, host);

    std::string peerPath = folder + "/peer.xml";
    std::filesystem::copy_file(hivePath, peerPath);
    const int peerRuns = 200;
    // The peer runs its fixed 200 passes before the benchmark loop, so the library's time column
    // holds our passes only.
    auto peerStart = std::chrono::steady_clock::now();
    for (int i = 0; i < peerRuns; ++i)
        tinyXmlPass(peerPath);
    std::chrono::duration<double, std::micro> peer = std::chrono::steady_clock::now() - peerStart;

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The record just read is written straight back from the same objects, so each pass is a
        // full round trip.
        med::readRegistrySettings(userKey, machineKey, settings, extras, host);
        med::writeRegistrySettings(userKey, settings, extras, host);
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    // Both sides are reduced to microseconds per pass first, as their pass counts differ: 50,000
    // over 100 iterations is 500, 50,000 over 200 peer passes is 250, and the ratio is 2.
    state.counters["vs_tinyxml"] = (spent.count() / static_cast<double>(state.iterations())) /
                                   (peer.count() / peerRuns);
    // The library may call this function several times to settle the iteration count. copy_file
    // throws when its target exists, so a peer file left behind would break the next call.
    std::filesystem::remove_all(folder);
}
BENCHMARK(settingsReadWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
