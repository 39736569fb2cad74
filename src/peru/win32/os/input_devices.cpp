// peru/win32/os/input_devices.cpp: /sys/class/input/input*/.
#include "peru/win32/os/input_devices.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace peru::win32::os {
namespace {

// Bit numbers of the masks.
constexpr int kPropertyDirect = 1;      // INPUT_PROP_DIRECT
constexpr int kAxisX = 0x00;            // ABS_X
constexpr int kAxisMultiTouchX = 0x35;  // ABS_MT_POSITION_X

/// The bits of a sysfs mask text: blank-separated hexadecimal words (64 bits
/// each on this machine), the most significant word first.
bool hasBit(const std::string& mask, int bit) {
    std::istringstream words(mask);
    std::vector<unsigned long long> values;
    std::string word;
    while (words >> word)
        values.push_back(std::strtoull(word.c_str(), nullptr, 16));
    // Words count from the end of the list: in "1 0", bit 64 has index 1, which picks values[0],
    // and shift 0 finds it set.
    const size_t index = static_cast<size_t>(bit / 64);
    // A mask with too few words has the bit clear; this also covers an empty text, which has no
    // words at all.
    if (index >= values.size())
        return false;
    return (values[values.size() - 1 - index] >> (bit % 64)) & 1u;
}

// A file that can't be opened gives an empty text, which hasBit reads as no bits set, so such a
// device is simply not a touch screen.
std::string readText(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

}  // namespace

bool isTouchScreen(const std::string& properties, const std::string& absoluteAxes) {
    return hasBit(properties, kPropertyDirect) &&
           (hasBit(absoluteAxes, kAxisX) || hasBit(absoluteAxes, kAxisMultiTouchX));
}

bool hasTouchScreen() {
    const std::string root = "/sys/class/input/";
    DIR* folder = opendir(root.c_str());
    if (folder == nullptr)
        return false;
    bool found = false;
    while (dirent* item = readdir(folder)) {
        std::string name = item->d_name;
        // The class folder also lists entries such as "event0" and "mouse0", as well as "." and
        // "..".
        if (name.compare(0, 5, "input") != 0)
            continue;
        if (isTouchScreen(readText(root + name + "/properties"),
                          readText(root + name + "/capabilities/abs"))) {
            found = true;
            // Leaves the loop instead of returning, so that closedir below still runs.
            break;
        }
    }
    closedir(folder);
    return found;
}

}  // namespace peru::win32::os
