// platform/dskb/burner.h: libburn writes an image onto a drive: a real one,
// or a "stdio:" pseudo-drive that is a file.
#pragma once

#include <cstdint>
#include <string>

struct burn_source;  // libisofs's image stream, which libburn reads

namespace dskb2 {

class CLog;
class CProgress;

/// Where and how libburn writes.
struct SBurnTarget {
    std::string address;  // "stdio:<file>" or a libburn device address
    int64_t capacity = 0;
    int speedKbs = 0;  // 0: the drive's fastest
};

/// Writes one data track from `source` (taken over: freed here) to the
/// target, reporting the write as phase 2. An image larger than the capacity
/// throws CError 32 before the drive is touched. A cancel runs
/// burn_drive_cancel and throws CError 8; libburn's failures throw CError 15
/// and are logged.
void burnSource(const SBurnTarget& target, ::burn_source* source, CProgress& progress, CLog& log);
/// As burnSource, from an image file.
void burnImageFile(const SBurnTarget& target, const std::string& imagePath, CProgress& progress,
                   CLog& log);
/// Blanks the medium in a real drive (phase 2).
void blankDrive(const SBurnTarget& target, CProgress& progress, CLog& log);
/// Opens (ejects) or closes (loads) the tray of a real drive.
void moveTray(const std::string& address, bool open, CLog& log);

}  // namespace dskb2
