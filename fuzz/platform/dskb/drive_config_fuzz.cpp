// Any bytes as a virtual drive's drive.xml: a drive that cannot be read is
// left out of the list; one that can answers for its disc. Crashes,
// sanitizer reports, hangs and leaks are faults. The drive lives in a
// private folder made once.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "dskb2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    static const std::string folder = [] {
        char pattern[] = "/tmp/dskb2-fuzz-XXXXXX";
        const std::string root = mkdtemp(pattern) ? pattern : "/tmp";
        ::mkdir((root + "/drive").c_str(), 0700);
        setenv("DSKB_VIRTUAL_DRIVES", root.c_str(), 1);
        return root;
    }();
    if (FILE* file = std::fopen((folder + "/drive/drive.xml").c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    const DSKB_HANDLE instance = DSKB_CreateInstance(DSKB_API_VERSION);
    DSKB_EnumerateDrives(instance);
    for (int32_t i = 0, n = DSKB_GetDriveCount(instance); i < n; ++i) {
        const DSKB_HANDLE drive = DSKB_OpenDrive(instance, i);
        DSKB_DriveGetNameW(drive);
        const DSKB_HANDLE disc = DSKB_DriveOpenDisc(drive);
        const DSKB_HANDLE project = DSKB_CreateDataProject(instance);
        if (disc && DSKB_ProjectSetDestDisc(project, disc))
            DSKB_ProjectGetWriteSpeedList(project, 1);
        DSKB_Release(project);
        DSKB_Release(disc);
        DSKB_Release(drive);
    }
    DSKB_GetLogTextW(instance);
    DSKB_Release(instance);
    return 0;
}
