// platform/dskb2/burner.h: libburn writes an image onto a drive: a real one,
// or a "stdio:" pseudo-drive that is a file.
#pragma once

#include <cstdint>
#include <string>

struct burn_source;  // libisofs's image stream, which libburn reads

namespace dskb2 {

class CLog;
class CProgress;

/// Writes one data track from `source` (taken over: freed here) to the drive
/// at `address` ("stdio:<file>" or a libburn device address), reporting the
/// write as phase 2. An image larger than `capacity` bytes throws CError 32
/// before the drive is touched. A cancel runs burn_drive_cancel and throws
/// CError 8; libburn's failures throw CError 15 and are logged.
void burnSource(const std::string& address, ::burn_source* source, int64_t capacity,
                CProgress& progress, CLog& log);
/// As burnSource, from an image file.
void burnImageFile(const std::string& address, const std::string& imagePath, int64_t capacity,
                   CProgress& progress, CLog& log);
/// Blanks the medium in a real drive (phase 2).
void blankDrive(const std::string& address, CProgress& progress, CLog& log);

}  // namespace dskb2
