// peru/win32/file_system_volume.h: a mounted file system as a volume.
#pragma once

#include <string>

#include "peru/i_file_system.h"
#include "peru/object.h"

namespace peru::win32 {

/// A volume named by its mount point; its id is "osfs:" and the mount
/// point with a trailing "/".
class PERU_EXPORT CFileSystemVolume : public CObject, public virtual IFileSystemVolume {
public:
    explicit CFileSystemVolume(const std::string& mountPoint);
    /// From an id "osfs:<mount point>"; `CInvalidVolumeIDError` otherwise.
    static P<CFileSystemVolume> fromId(const String& volumeId);

    String getId() override;
    P<IURI> getRootURI() override;
    int64_t getFreeSpace() override;

private:
    std::string m_mountPoint;  // with a trailing "/"
};

}  // namespace peru::win32
