// peru/win32/os/uuid.cpp: uuid_generate_random.
#include "peru/win32/os/uuid.h"

#include <cstring>

#include <uuid/uuid.h>

namespace peru::win32::os {

// Fills libuuid's array type and copies it out, since a uuid_t is a plain array that no function
// can return.
std::array<uint8_t, 16> generateRandomUuid() {
    uuid_t made;
    uuid_generate_random(made);
    std::array<uint8_t, 16> bytes;
    std::memcpy(bytes.data(), made, bytes.size());
    return bytes;
}

}  // namespace peru::win32::os
