// brm/filesystem/bluray/disc_id_file.h: "CERTIFICATE/id.bdmv", the identity of a disc with
// BD-J applications: the organisation of the disc's applications and a disc id of its own,
// which players key the applications' storage with.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <array>
#include <cstdint>
#include <string>

namespace brm::filesystem::bluray {

/// The organisation id the menu application's BD-J object carries.
constexpr uint32_t kBdjOrganization = 0x7FFF0001;

using TDiscId = std::array<uint8_t, 16>;

/// A fresh random disc id (never all zeros, which players read as "no id").
BRM_FILESYSTEM_BLURAY_EXPORT TDiscId newDiscId();

/// The file's bytes: "BDID" "0200", the data start 40 and no extension data, zeros up to
/// byte 40, then the organisation id (big-endian) and the 16 bytes of the disc id.
BRM_FILESYSTEM_BLURAY_EXPORT std::string discIdFile(uint32_t organization, const TDiscId& disc);

}  // namespace brm::filesystem::bluray
