// Any bytes as a virtual drive's drive.xml: a drive that cannot be read is
// left out of the list; one that can answers for its disc. Crashes,
// sanitizer reports, hangs and leaks are faults. The drive lives in the
// process's own folder, made once and removed at its end.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "dskb2.h"
#include "support/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    static const bool driveMade = [] {
        const std::string& root = lumi_fuzz::inputFolder();
        setenv("DSKB_VIRTUAL_DRIVES", root.c_str(), 1);
        std::error_code failed;
        std::filesystem::create_directories(root + "/drive", failed);
        return !failed;
    }();
    if (!driveMade)
        return 0;
    lumi_fuzz::writeInputFile(data, size, "drive/drive.xml");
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
