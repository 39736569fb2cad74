// peru/win32/os/udev_database.h: what the device manager (udev) and the
// kernel (sysfs) record about block devices.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// udev's database of the devices it handled.
constexpr const char* kUdevDataFolder = "/run/udev/data";
constexpr const char* kSysfsFolder = "/sys";

/// The properties ("E:NAME=value" lines) of the record
/// "<dataFolder>/b<major>:<minor>"; false when there is no record.
PERU_EXPORT bool readUdevProperties(const std::string& dataFolder, uint32_t major, uint32_t minor,
                                    std::map<std::string, std::string>& properties);

/// The kernel's removable-media flag of the block device or, for a
/// partition, of the disk that holds it: 1, 0, or -1 when unknown.
PERU_EXPORT int readRemovableFlag(const std::string& sysfsFolder, uint32_t major, uint32_t minor);

/// Decodes the "\xHH" escapes with which udev writes the unsafe bytes of a
/// value (the "_ENC" properties).
PERU_EXPORT std::string decodeUdevEscapes(const std::string& text);

}  // namespace peru::win32::os
