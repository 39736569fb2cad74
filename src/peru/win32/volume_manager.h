// peru/win32/volume_manager.h: the questions about mounted file systems
// (volumes) that the file system and its volume objects ask: mount points,
// labels, free space, drive kinds and the storage device's serial number.
// A volume's "drive" is the mount point that holds an item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru/object.h"
#include "peru/string.h"
#include "peru/win32/device_manager.h"
#include "peru/win32/os/mount_table.h"
#include "peru/win32/os/udev_database.h"

namespace peru::win32 {

/// Where the volume questions are answered from; tests give fixtures.
struct SVolumeSources {
    std::string mountTable = os::kMountTablePath;
    std::string udevDataFolder = os::kUdevDataFolder;
    std::string sysfsFolder = os::kSysfsFolder;
    /// The mount-table watch also compares the table every that many
    /// milliseconds (-1: only on the kernel's notice, which a fixture file
    /// never gives).
    int mountTableCheckMs = -1;
};

/// Answers every question from the system anew; keeps only its sources.
/// Held by value or as `P<CVolumeManager>`; any thread. Failing system
/// calls raise through `raiseWin32Error` (missing paths as
/// `CFileNotFoundError`); the storage queries raise the
/// "peru.CVolumeManager.GetStoragePropertiesFailed" `CError`.
class PERU_EXPORT CVolumeManager : public CObject {
public:
    explicit CVolumeManager(const SVolumeSources& sources = SVolumeSources());

    const SVolumeSources& getSources() const { return m_sources; }

    /// Volumes are named by their mount points.
    bool hasMountPointSupport() const { return true; }
    /// The path with exactly one trailing "/" ("" stays "/").
    static std::string withTrailingSlash(const std::string& path);

    /// The mounted file systems, pseudo file systems left out, in the
    /// table's order. Raises when the table cannot be read.
    std::vector<os::SMountEntry> readMountTable() const;
    /// The mount points of the volumes, each once, in the table's order;
    /// files mounted over files are left out.
    std::vector<std::string> listVolumes() const;
    /// The mount point that holds `path`; "" when none does.
    std::string getVolumePathName(const std::string& path) const;
    /// Every mount point of the file system mounted at `mountPoint` (bind
    /// mounts of one device), in the table's order; empty when nothing is
    /// mounted there.
    std::vector<std::string> getVolumePathNames(const std::string& mountPoint) const;
    /// The label of the file system mounted at `mountPoint`; empty when it
    /// has none. `CFileNotFoundError` when nothing is mounted there.
    String getVolumeLabel(const std::string& mountPoint) const;
    /// Bytes free for the caller and in total on the file system of `path`.
    void getDiskFreeSpace(const std::string& path, int64_t& available, int64_t& totalFree) const;

    /// `DRIVE_REMOTE`, `DRIVE_CDROM`, `DRIVE_RAMDISK`, `DRIVE_REMOVABLE` or
    /// `DRIVE_FIXED` for a mount point; `DRIVE_NO_ROOT_DIR` when nothing is
    /// mounted there.
    uint32_t getDriveType(const std::string& drive) const;
    bool isRemoteDrive(const std::string& drive) const;
    bool isCDROMDrive(const std::string& drive) const;
    /// Removable media, or a device on a bus of plug-in devices (USB,
    /// FireWire, SD and MMC cards). Raises when the device is unknown.
    bool isRemovableDrive(const std::string& drive) const;
    /// The decoded serial number of the drive's storage device; empty when
    /// it reports none or the file system has no device. Raises when the
    /// device is unknown.
    String getSerialNumber(const std::string& drive) const;
    /// Where the drive's device is attached (udev's path of it); empty when
    /// not known.
    String getLocation(const std::string& drive) const;

    /// A serial number as storage devices report it: blanks trimmed,
    /// leading control characters dropped, and hexadecimal text whose
    /// length is a multiple of four decoded into its characters, the two
    /// bytes of each group swapped ("3234" gives "42"); other text stays.
    static std::string decodeSerialNumber(const std::string& text);

private:
    /// The mount entry at `drive` (a mount point); null when none.
    static const os::SMountEntry* findEntry(const std::vector<os::SMountEntry>& entries,
                                            const std::string& drive);
    /// The device record of a block device, raising the storage error
    /// when it is unknown; false for a file system without device.
    bool queryStorageDevice(const std::string& drive, SDeviceRecord& record) const;

    SVolumeSources m_sources;
};

}  // namespace peru::win32
