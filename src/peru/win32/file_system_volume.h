// peru/win32/file_system_volume.h: a mounted file system as a volume.
#pragma once

#include <string>

#include "peru/object.h"
#include "peru/win32/i_win32_file_system_volume.h"
#include "peru/win32/volume_manager.h"

namespace peru::win32 {

/// A volume named by its mount point; its id is "osfs:" and the mount
/// point with a trailing "/". Made by the file system (or `fromId`) and
/// owned through `P<>`; it keeps only its folder and asks its volume
/// manager anew on every question. Any thread.
class PERU_EXPORT CFileSystemVolume : public CObject, public virtual IWin32FileSystemVolume {
public:
    explicit CFileSystemVolume(const std::string& mountPoint,
                               const SVolumeSources& sources = SVolumeSources());
    /// From an id "osfs:<mount point>" (the trailing "/" may be left out);
    /// `CInvalidVolumeIDError` otherwise.
    static P<CFileSystemVolume> fromId(const String& volumeId,
                                       const SVolumeSources& sources = SVolumeSources());

    String getId() override;
    P<IURI> getRootURI() override;
    String getLabel() override;
    P<IConstArray> getRootURIs() override;
    int64_t getFreeSpace() override;
    String getLocation() override;
    String getSerialNumber(const IURI* uri) override;

    int64_t getFreeSpaceAvailable() override;
    bool isRemovable(const IURI* uri) override;
    bool isRemote(const IURI* uri) override;
    bool isCDROM(const IURI* uri) override;
    uint32_t getDriveType(const IURI* uri) override;

private:
    /// The mount point that holds the item; "" when none does. Raises for
    /// a URI that names no local item.
    std::string driveOf(const IURI* uri) const;
    /// As `driveOf`, with "" also for URIs that name no local item.
    std::string driveOrNone(const IURI* uri) const;

    std::string m_mountPoint;  // with a trailing "/"
    CVolumeManager m_manager;
};

}  // namespace peru::win32
