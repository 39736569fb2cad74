#include "peru/win32/file_system_volume.h"

#include <cerrno>

#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/uri_error.h"
#include "peru/win32/error_text.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

CFileSystemVolume::CFileSystemVolume(const std::string& mountPoint, const SVolumeSources& sources)
    : m_mountPoint(CVolumeManager::withTrailingSlash(mountPoint)), m_manager(sources) {}

P<CFileSystemVolume> CFileSystemVolume::fromId(const String& volumeId,
                                               const SVolumeSources& sources) {
    std::string id = volumeId->isNull() ? std::string() : toUTF8Bytes(volumeId);
    if (id.compare(0, 5, "osfs:") != 0 || id.size() < 6 || id[5] != '/') {
        throw CInvalidVolumeIDError(volumeId);
    }
    return newObject<CFileSystemVolume>(id.substr(5), sources);
}

String CFileSystemVolume::getId() {
    if (!os::isExistingFolder(m_mountPoint)) {
        P<IURI> root = getRootURI();
        raiseWin32Error(ENOENT, String(SNull()), root.get());
    }
    return fromLocal("osfs:" + m_mountPoint);
}

P<IURI> CFileSystemVolume::getRootURI() { return toFileURI(m_mountPoint, true); }

String CFileSystemVolume::getLabel() { return m_manager.getVolumeLabel(m_mountPoint); }

P<IConstArray> CFileSystemVolume::getRootURIs() {
    P<CConstArray> roots = CConstArray::create();
    for (const std::string& point : m_manager.getVolumePathNames(m_mountPoint))
        roots->add(toFileURI(point, true).get());
    return roots;
}

int64_t CFileSystemVolume::getFreeSpace() {
    int64_t available = 0;
    int64_t totalFree = 0;
    m_manager.getDiskFreeSpace(m_mountPoint, available, totalFree);
    return totalFree;
}

int64_t CFileSystemVolume::getFreeSpaceAvailable() {
    int64_t available = 0;
    int64_t totalFree = 0;
    m_manager.getDiskFreeSpace(m_mountPoint, available, totalFree);
    return available;
}

String CFileSystemVolume::getLocation() { return m_manager.getLocation(m_mountPoint); }

std::string CFileSystemVolume::driveOf(const IURI* uri) const {
    if (uri == nullptr || uri->isEmpty())
        return std::string();
    return m_manager.getVolumePathName(toLocalPath(uri));
}

std::string CFileSystemVolume::driveOrNone(const IURI* uri) const {
    try {
        return driveOf(uri);
    } catch (const CURITypeNotSupportedError&) {
        return std::string();  // another scheme: the item lies on no drive
    } catch (const CInvalidArgError&) {
        return std::string();  // no local path: the item lies on no drive
    }
}

String CFileSystemVolume::getSerialNumber(const IURI* uri) {
    std::string drive = driveOf(uri);
    return drive.empty() ? String(SNull()) : m_manager.getSerialNumber(drive);
}

bool CFileSystemVolume::isRemovable(const IURI* uri) {
    std::string drive = driveOrNone(uri);
    return !drive.empty() && m_manager.isRemovableDrive(drive);
}

bool CFileSystemVolume::isRemote(const IURI* uri) {
    // A host names another machine's share ("localhost" is this one).
    if (uri != nullptr && uri->hasHost() && !uri->getHost()->isEmpty() &&
        uri->getHost()->compareIgnoreCase("localhost", 0) != 0) {
        return true;
    }
    std::string drive = driveOrNone(uri);
    return !drive.empty() && m_manager.isRemoteDrive(drive);
}

bool CFileSystemVolume::isCDROM(const IURI* uri) {
    std::string drive = driveOrNone(uri);
    return !drive.empty() && m_manager.isCDROMDrive(drive);
}

uint32_t CFileSystemVolume::getDriveType(const IURI* uri) {
    std::string drive = driveOrNone(uri);
    return drive.empty() ? DRIVE_UNKNOWN : m_manager.getDriveType(drive);
}

}  // namespace peru::win32
