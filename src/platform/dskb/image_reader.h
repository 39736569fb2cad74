// platform/dskb/image_reader.h: what a disc image holds, read back through
// libisofs's image import (Rock Ridge names, else Joliet, else ISO 9660).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dskb2 {

struct SImageEntry {
    std::string name;
    bool folder = false;
    int64_t size = 0;
};

struct SImageListing {
    std::string volumeId;
    std::vector<SImageEntry> entries;
};

/// The volume id and the entries of `folder` ("" or "/" for the top level)
/// in the image file. Throws CError 38 for an image libisofs cannot read and
/// 6 for a folder it does not hold.
SImageListing readImage(const std::string& imagePath, const std::string& folder);

}  // namespace dskb2
