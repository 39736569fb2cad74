// brm/filesystem/bluray/disc_id_file.cpp: the bytes of "id.bdmv".
#include "brm/filesystem/bluray/disc_id_file.h"

#include <random>

namespace brm::filesystem::bluray {

namespace {

void putWord(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char(value >> shift & 0xFF));
}

}  // namespace

TDiscId newDiscId() {
    std::random_device source;
    TDiscId id{};
    do {
        for (size_t i = 0; i < id.size(); i += 4) {
            const uint32_t word = source();
            for (size_t b = 0; b < 4; ++b)
                id[i + b] = uint8_t(word >> (8 * b));
        }
    } while (id == TDiscId{});
    return id;
}

std::string discIdFile(uint32_t organization, const TDiscId& disc) {
    std::string bytes = "BDID0200";
    putWord(bytes, 40);  // the data's start
    putWord(bytes, 0);   // no extension data
    bytes.resize(40, '\0');
    putWord(bytes, organization);
    bytes.append(disc.begin(), disc.end());
    return bytes;
}

}  // namespace brm::filesystem::bluray
