// platform/dskb/drive.cpp: drives and the two ways to list them.
#include "platform/dskb/drive.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <libburn/libburn.h>

#include "platform/dskb/drive_config.h"
#include "platform/dskb/error.h"
#include "platform/dskb/libraries.h"
#include "platform/dskb/log.h"
#include "platform/dskb/wide_text.h"

namespace dskb2 {

// Describes single drives and finds those of both kinds. listVirtualDrives reads the drive.xml in
// each subfolder of virtualDrivesFolder, and listRealDrives lets libburn scan and keeps names and
// addresses. The drives of one listing share the caller's log. The UTF-16 texts are made once,
// here, from m_name and m_path, which must stay declared before them.
CDrive::CDrive(std::string name, std::string path, bool isVirtual, std::shared_ptr<CLog> log)
    : m_name(std::move(name)), m_path(std::move(path)), m_isVirtual(isVirtual),
      m_nameText(toUtf16(m_name)), m_pathText(toUtf16(m_path)), m_log(std::move(log)) {}

std::string CDrive::burnAddress(const std::string& file) const {
    return m_isVirtual ? "stdio:" + file : m_path;
}

std::string virtualDrivesFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("DSKB_VIRTUAL_DRIVES"); folder && *folder)
        return folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // A relative XDG_CONFIG_HOME is passed over in favour of ~/.config, as the XDG rules ask.
    if (config && *config == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/lumivista/virtual-drives";
}

std::vector<std::shared_ptr<CDrive>> listVirtualDrives(const std::shared_ptr<CLog>& log) {
    std::vector<std::string> folders;
    std::error_code error;
    const std::string root = virtualDrivesFolder();
    // A missing root folder only sets `error` and gives an empty list. Paths are made absolute so
    // that a drive still works after the working directory changes.
    for (const auto& entry : std::filesystem::directory_iterator(root, error))
        if (entry.is_directory(error))
            folders.push_back(std::filesystem::absolute(entry.path(), error).string());
    // Whole paths are compared, but they share the root, so the folder names decide.
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    std::vector<std::shared_ptr<CDrive>> drives;
    for (const std::string& folder : folders) {
        try {
            // Only the name is kept; openDisc reads the file again and so sees later changes.
            const SDriveConfig config = readDriveConfig(folder);
            drives.push_back(std::make_shared<CDrive>(config.name, folder, true, log));
        } catch (const CError& failure) {
            log->add("skipping the virtual drive " + folder + ": " + failure.what());
        }
    }
    return drives;
}

std::vector<std::shared_ptr<CDrive>> listRealDrives(const std::shared_ptr<CLog>& log) {
    startLibraries();
    std::lock_guard<std::mutex> locked(burnDriveLock());
    burn::burn_drive_info* infos = nullptr;
    unsigned int count = 0;
    int scanned;
    // burn_drive_scan returns 0 while the scan is still running, so it is called until it reports
    // an end.
    while ((scanned = burn::burn_drive_scan(&infos, &count)) == 0) {
    }
    std::vector<std::shared_ptr<CDrive>> drives;
    if (scanned < 0) {
        log->add("libburn could not scan for drives");
        return drives;
    }
    for (unsigned int i = 0; i < count; ++i) {
        char address[BURN_DRIVE_ADR_LEN] = {};
        // A drive without a usable address is left out, since the address is what openDisc grabs
        // it by.
        if (burn::burn_drive_get_adr(&infos[i], address) <= 0)
            continue;
        const std::string name = std::string(infos[i].vendor) + " " + infos[i].product;
        drives.push_back(std::make_shared<CDrive>(name, address, false, log));
        log->add("found the drive " + name + " at " + address);
    }
    // Forgotten, not kept: other programs may use the drives until we write.
    for (unsigned int i = 0; i < count; ++i)
        burn::burn_drive_info_forget(&infos[i], 0);
    // The array can go: the drives hold their own copies of name and address.
    burn::burn_drive_info_free(infos);
    return drives;
}

}  // namespace dskb2
