#include "peru/win32/file_system_volume.h"

#include "peru/uri_error.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CFileSystemVolume::CFileSystemVolume(const std::string& mountPoint) : m_mountPoint(mountPoint) {
    if (m_mountPoint.empty() || m_mountPoint.back() != '/')
        m_mountPoint += '/';
}

P<CFileSystemVolume> CFileSystemVolume::fromId(const String& volumeId) {
    std::string id = volumeId->isNull() ? std::string() : toUTF8Bytes(volumeId);
    if (id.compare(0, 5, "osfs:") != 0 || id.size() < 6 || id[5] != '/') {
        throw CInvalidVolumeIDError(volumeId);
    }
    return newObject<CFileSystemVolume>(id.substr(5));
}

String CFileSystemVolume::getId() { return fromLocal("osfs:" + m_mountPoint); }

P<IURI> CFileSystemVolume::getRootURI() { return toFileURI(m_mountPoint, true); }

int64_t CFileSystemVolume::getFreeSpace() { return os::freeSpace(m_mountPoint); }

}  // namespace peru::win32
