/*
 * Reads what the system records about a block device, identified by its major and minor numbers,
 * and decodes escaped property values. Both readers build their paths from the same "major:minor"
 * text, under a root folder that the caller passes in. Property values are stored as written;
 * decodeUdevEscapes is a separate step for the caller.
 */
#include "peru/win32/os/udev_database.h"

#include "peru/hex_text.h"

#include <fstream>

namespace peru::win32::os {

namespace {

std::string deviceName(uint32_t major, uint32_t minor) {
    return std::to_string(major) + ":" + std::to_string(minor);
}

/// 1 or 0 from a sysfs flag file, -1 when it cannot be read.
int readFlag(const std::string& path) {
    std::ifstream in(path);
    int value = -1;
    if (!(in >> value))
        return -1;
    return value != 0 ? 1 : 0;
}

}  // namespace

bool readUdevProperties(const std::string& dataFolder, uint32_t major, uint32_t minor,
                        std::map<std::string, std::string>& properties) {
    std::ifstream in(dataFolder + "/b" + deviceName(major, minor));
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 2, "E:") != 0)
            continue;
        size_t equals = line.find('=', 2);
        if (equals == std::string::npos)
            continue;
        // The first '=' ends the name, so a value may itself contain '='. A repeated name
        // overwrites the earlier value, and other entries already in the map stay.
        properties[line.substr(2, equals - 2)] = line.substr(equals + 1);
    }
    return true;
}

int readRemovableFlag(const std::string& sysfsFolder, uint32_t major, uint32_t minor) {
    // "/sys/dev/block/M:m" links to the device's folder; a partition's
    // folder lies inside its disk's, and only the disk has the flag.
    std::string device = sysfsFolder + "/dev/block/" + deviceName(major, minor);
    int flag = readFlag(device + "/removable");
    // The system follows the link before it applies "..", so this reaches the disk's folder and
    // not "/dev/block".
    return flag >= 0 ? flag : readFlag(device + "/../removable");
}

std::string decodeUdevEscapes(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            hexDigitValue(text[i + 2]) >= 0 && hexDigitValue(text[i + 3]) >= 0) {
            // For "\x20" this gives 2 * 16 + 0 = 32, a space.
            decoded += static_cast<char>(hexDigitValue(text[i + 2]) * 16 + hexDigitValue(text[i + 3]));
            i += 3;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace peru::win32::os
