// med/byte_size.cpp: byte counts as text.
#include "med/byte_size.h"

#include <string>

namespace med {

// Picks the largest unit the count strictly exceeds, then divides with truncation: 1024 gives
// "1024 Bytes", 1025 gives "1 KB" and 1048576 gives "1024 KB". Without gigabytes, 3 GiB gives
// "3072 MB".
peru::String formatByteSize(int64_t bytes, bool allowGigabytes) {
    constexpr int64_t kKilo = 1024, kMega = kKilo * 1024, kGiga = kMega * 1024;
    std::string text;
    if (bytes < 0)
        text = std::to_string(bytes) + " Bytes";
    else if (allowGigabytes && bytes > kGiga)
        text = std::to_string(bytes / kGiga) + " GB";
    else if (bytes > kMega)
        text = std::to_string(bytes / kMega) + " MB";
    else if (bytes > kKilo)
        text = std::to_string(bytes / kKilo) + " KB";
    else
        text = std::to_string(bytes) + " Bytes";
    return peru::String(text.c_str());
}

}  // namespace med
