// platform/dskb/drive_config.h: "drive.xml" of a virtual drive: its name,
// the medium in it, the capacity, the write speeds and whether the disc has
// been written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dskb2 {

struct SDriveConfig {
    std::string name;
    int32_t medium = 0;  // 0: no disc in the drive
    int64_t capacity = 0;
    std::vector<double> speeds;  // fastest first
    bool written = false;
};

/// Reads drive.xml's bytes through the XML screen. Throws CError 14 with the
/// reason when they are unsafe, malformed or lack a name or a capacity.
SDriveConfig parseDriveConfig(std::string_view bytes);
/// The bytes of drive.xml for `config`.
std::string formatDriveConfig(const SDriveConfig& config);

/// `folder`/drive.xml read and parsed; CError 14 as above, 34 when unreadable.
SDriveConfig readDriveConfig(const std::string& folder);
/// Replaces `folder`/drive.xml whole (a new file renamed over the old one).
void writeDriveConfig(const std::string& folder, const SDriveConfig& config);

}  // namespace dskb2
