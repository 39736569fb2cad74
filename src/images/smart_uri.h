// images/smart_uri.h: "smart" URIs, which carry the address of the real item
// in a Base64 record in their fragment.
#pragma once

#include <array>
#include <cstdint>

#include "images_export.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace images {

/// The decoded record: 8 bytes not read here, then the target URI as UTF-16
/// (little-endian) text ended by a zero character.
using SSmartRecord = std::array<uint8_t, 1032>;

/// The fragment of `uri`, Base64-decoded into a zeroed record. Decoded data
/// longer than the record is cut to its 1032 bytes.
IMAGES_EXPORT SSmartRecord decodeSmartRecord(const peru::IURI* uri);

/// The URI a "smart" URI stands for (its record's text, parsed; a text that
/// fills the record ends at its last byte), or a copy of any other URI.
/// Raises the URI parser's errors for a text that is no URI.
IMAGES_EXPORT peru::P<peru::IURI> resolveSmartURI(const peru::IURI* uri);

}  // namespace images
