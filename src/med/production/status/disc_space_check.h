// med/production/status/disc_space_check.h: whether a produced disc tree fits the disc
// before anything is erased or written, and the words that tell a person why not. The
// estimate before encoding lives with the Blu-ray creator (brm/filesystem/bluray).
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// The structures of genisoimage's ISO 9660, Joliet and UDF image besides the files'
/// sectors (1.1 MB measured for a Blu-ray tree of 30 files).
constexpr uint64_t kImageStructureBytes = 1572864;

/// The bytes the disc image of the tree in `folder` takes: each file in whole sectors of
/// 2048 bytes, a sector for each entry and the image's own structures. Entries that cannot
/// be read count as empty.
MED_PRODUCTION_EXPORT uint64_t measuredImageBytes(const wxString& folder);

/// "The movie needs X MB, the disc holds Y MB." and what to do about it, with X rounded up
/// and Y down (MB of 1048576 bytes), so that the two never read alike.
MED_PRODUCTION_EXPORT wxString discTooSmallText(uint64_t needed, uint64_t holds);

}  // namespace med
