#include "peru/win32/volume_manager.h"

#include <cerrno>

#include "peru/exception.h"
#include "peru/hex_text.h"
#include "peru/localize.h"
#include "peru/win32/error_text.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

namespace {

bool isOneOf(const std::string& value, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (value == name)
            return true;
    }
    return false;
}

bool isRemoteFileSystem(const os::SMountEntry& entry) {
    return isOneOf(entry.fileSystemType,
                   {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "9p", "afs", "ceph",
                    "glusterfs", "davfs", "fuse.sshfs", "fuse.glusterfs", "fuse.davfs2",
                    "fuse.rclone", "fuse.s3fs"});
}

std::string property(const SDeviceRecord& record, const char* name) {
    auto it = record.properties.find(name);
    return it == record.properties.end() ? std::string() : it->second;
}

std::string trimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

/// Two hexadecimal digits as a printable character; -1 when they are not.
int printableCode(char high, char low) {
    int a = hexDigitValue(high);
    int b = hexDigitValue(low);
    if (a < 0 || b < 0)
        return -1;
    int code = a * 16 + b;
    return code >= 32 && code <= 126 ? code : -1;
}

[[noreturn]] void raiseStorageError(const std::string& drive, const String& message) {
    String text = localize(u"peru.CVolumeManager.GetStoragePropertiesFailed",
                           u"Error getting the storage properties for drive letter '%DRIVE%' "
                           u"(%MSG%).")
                      .replace(u"%DRIVE%", fromUTF8Bytes(drive))
                      .replace(u"%MSG%", message);
    throw CError(text);
}

}  // namespace

CVolumeManager::CVolumeManager(const SVolumeSources& sources) : m_sources(sources) {}

std::string CVolumeManager::withTrailingSlash(const std::string& path) {
    std::string result = path;
    while (!result.empty() && result.back() == '/')
        result.pop_back();
    return result + "/";
}

std::vector<os::SMountEntry> CVolumeManager::readMountTable() const {
    std::string text;
    int error = 0;
    if (!os::readMountTableText(m_sources.mountTable, text, error))
        raiseWin32Error(static_cast<uint32_t>(error), String(SNull()), nullptr);
    std::vector<os::SMountEntry> volumes;
    for (os::SMountEntry& entry : os::parseMountTable(text)) {
        if (!os::isPseudoFileSystem(entry.fileSystemType))
            volumes.push_back(std::move(entry));
    }
    return volumes;
}

const os::SMountEntry* CVolumeManager::findEntry(const std::vector<os::SMountEntry>& entries,
                                                 const std::string& drive) {
    std::string point = drive.size() > 1 && drive.back() == '/' ? drive.substr(0, drive.size() - 1)
                                                                : drive;
    const os::SMountEntry* found = nullptr;
    for (const os::SMountEntry& entry : entries) {
        if (entry.mountPoint == point)
            found = &entry;  // the last mount at a point is the visible one
    }
    return found;
}

std::vector<std::string> CVolumeManager::listVolumes() const {
    return os::listVolumeMountPoints(readMountTable());
}

std::string CVolumeManager::getVolumePathName(const std::string& path) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    const os::SMountEntry* entry = os::findMountOf(entries, path);
    return entry != nullptr ? entry->mountPoint : std::string();
}

std::vector<std::string> CVolumeManager::getVolumePathNames(const std::string& mountPoint) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    std::vector<std::string> points;
    const os::SMountEntry* volume = findEntry(entries, mountPoint);
    if (volume == nullptr)
        return points;
    for (const os::SMountEntry& entry : entries) {
        bool known = false;
        for (const std::string& point : points)
            known = known || point == entry.mountPoint;
        if (!known && entry.major == volume->major && entry.minor == volume->minor)
            points.push_back(entry.mountPoint);
    }
    return points;
}

String CVolumeManager::getVolumeLabel(const std::string& mountPoint) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    const os::SMountEntry* entry = findEntry(entries, mountPoint);
    if (entry == nullptr)
        raiseWin32Error(ENOENT, String(SNull()), nullptr);
    SDeviceRecord record;
    CDeviceManager devices(m_sources.udevDataFolder, m_sources.sysfsFolder);
    if (entry->major == 0 || !devices.findDevice(entry->major, entry->minor, record))
        return String(u"");
    String label = CDeviceManager::getStringProperty(record, "ID_FS_LABEL");
    return label->isNull() ? String(u"") : label;
}

void CVolumeManager::getDiskFreeSpace(const std::string& path, int64_t& available,
                                      int64_t& totalFree) const {
    os::SDiskSpace space;
    int error = os::readDiskSpace(withTrailingSlash(path), space);
    if (error != 0)
        raiseWin32Error(static_cast<uint32_t>(error), String(SNull()), nullptr);
    available = space.availableBytes;
    totalFree = space.freeBytes;
}

uint32_t CVolumeManager::getDriveType(const std::string& drive) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    const os::SMountEntry* entry = findEntry(entries, drive);
    if (entry == nullptr)
        return DRIVE_NO_ROOT_DIR;
    if (isRemoteFileSystem(*entry))
        return DRIVE_REMOTE;
    SDeviceRecord record;
    CDeviceManager devices(m_sources.udevDataFolder, m_sources.sysfsFolder);
    bool known = entry->major != 0 && devices.findDevice(entry->major, entry->minor, record);
    if (isOneOf(entry->fileSystemType, {"iso9660", "udf"}) || property(record, "ID_CDROM") == "1")
        return DRIVE_CDROM;
    if (isOneOf(entry->fileSystemType, {"tmpfs", "ramfs"}))
        return DRIVE_RAMDISK;
    if (known && record.removableFlag == 1)
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

bool CVolumeManager::isRemoteDrive(const std::string& drive) const {
    return getDriveType(drive) == DRIVE_REMOTE;
}

bool CVolumeManager::isCDROMDrive(const std::string& drive) const {
    return getDriveType(drive) == DRIVE_CDROM;
}

bool CVolumeManager::queryStorageDevice(const std::string& drive, SDeviceRecord& record) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    const os::SMountEntry* entry = findEntry(entries, drive);
    if (entry == nullptr)
        raiseStorageError(drive, getErrorText(ENOENT));
    if (entry->major == 0)
        return false;  // a file system without a block device (tmpfs, network, overlay)
    CDeviceManager devices(m_sources.udevDataFolder, m_sources.sysfsFolder);
    if (!devices.findDevice(entry->major, entry->minor, record))
        raiseStorageError(drive, getErrorText(ENODEV));
    return true;
}

bool CVolumeManager::isRemovableDrive(const std::string& drive) const {
    SDeviceRecord record;
    if (queryStorageDevice(drive, record)) {
        if (record.removableFlag == 1)
            return true;
        if (isOneOf(property(record, "ID_BUS"), {"usb", "ieee1394", "mmc", "memstick"}) ||
            property(record, "ID_DRIVE_FLASH_SD") == "1" ||
            property(record, "ID_DRIVE_FLASH_MMC") == "1") {
            return true;
        }
    }
    return getDriveType(drive) == DRIVE_REMOVABLE;
}

String CVolumeManager::getSerialNumber(const std::string& drive) const {
    SDeviceRecord record;
    if (!queryStorageDevice(drive, record))
        return String(u"");
    return fromUTF8Bytes(decodeSerialNumber(property(record, "ID_SERIAL_SHORT")));
}

String CVolumeManager::getLocation(const std::string& drive) const {
    std::vector<os::SMountEntry> entries = readMountTable();
    const os::SMountEntry* entry = findEntry(entries, drive);
    SDeviceRecord record;
    CDeviceManager devices(m_sources.udevDataFolder, m_sources.sysfsFolder);
    if (entry == nullptr || entry->major == 0 ||
        !devices.findDevice(entry->major, entry->minor, record)) {
        return String(u"");
    }
    // Three characters or less name no place.
    std::string location = property(record, "ID_PATH");
    return location.size() > 3 ? fromUTF8Bytes(location) : String(u"");
}

std::string CVolumeManager::decodeSerialNumber(const std::string& text) {
    std::string trimmed = trimBlanks(text);
    size_t first = 0;
    while (first < trimmed.size() && static_cast<unsigned char>(trimmed[first]) < 32)
        ++first;
    trimmed = trimmed.substr(first);
    if (trimmed.empty() || trimmed.size() % 4 != 0)
        return trimmed;
    std::string decoded;
    for (size_t i = 0; i < trimmed.size(); i += 4) {
        // Each 16-bit unit holds two characters with its bytes swapped.
        int second = printableCode(trimmed[i], trimmed[i + 1]);
        int firstCode = printableCode(trimmed[i + 2], trimmed[i + 3]);
        if (second < 0 || firstCode < 0)
            return trimmed;
        decoded += static_cast<char>(firstCode);
        decoded += static_cast<char>(second);
    }
    return trimBlanks(decoded);
}

}  // namespace peru::win32
