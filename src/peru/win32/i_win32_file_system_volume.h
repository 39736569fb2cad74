// peru/win32/i_win32_file_system_volume.h: the platform's questions about a
// volume and about the drive of an item.
#pragma once

#include <cstdint>

#include "peru/i_file_system.h"

namespace peru::win32 {

/// A volume of the platform's file system. The URI operations work on the
/// drive of the given item (the mount point that holds it), not on the
/// volume's own folder.
class PERU_EXPORT IWin32FileSystemVolume : public virtual IFileSystemVolume {
public:
    /// Bytes free for the calling user.
    virtual int64_t getFreeSpaceAvailable() = 0;
    /// False when the item lies on no drive.
    virtual bool isRemovable(const IURI* uri) = 0;
    /// True for a URI with a host and for items on network file systems.
    virtual bool isRemote(const IURI* uri) = 0;
    virtual bool isCDROM(const IURI* uri) = 0;
    /// One of the `DRIVE_...` kinds (win32_types.h); `DRIVE_UNKNOWN` when
    /// the item lies on no drive.
    virtual uint32_t getDriveType(const IURI* uri) = 0;
};

}  // namespace peru::win32
