// med/production/wizard/format_offer.h: which production formats and profiles the
// production wizard offers for its kind and the project's aspect, and which
// entry of its format list starts selected. The list's windows live with the
// wizard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "med/profile/i_media_format.h"
#include "med/profile/i_media_formats.h"
#include "med/profile/i_profile.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace med {

/// What the wizard produces: 1 a file, 2 a video-portal upload, 3 a disc;
/// 0 offers everything.
enum EProductionKind : int32_t {
    kProduceAnything = 0,
    kProduceFile = 1,
    kProduceUpload = 2,
    kProduceDisc = 3,
};

/// The keys of the disc entries of the format list.
extern MED_PRODUCTION_EXPORT const char* const kDvdEntryKey;
extern MED_PRODUCTION_EXPORT const char* const kBluray720EntryKey;
extern MED_PRODUCTION_EXPORT const char* const kBluray1080EntryKey;

/// `aspectRatio` is the project's setting: 1 16:9, 2 4:3. A 4:3 project
/// needs a profile with a 4:3 entry; catalogue formats are never offered for
/// discs.
MED_PRODUCTION_EXPORT bool isFormatOffered(profile::IMediaFormat* format, int32_t kind,
                                           int32_t aspectRatio);
/// A 16:9 project takes a profile with a 16:9 or a 4:3 entry (the quality
/// page then refuses one it cannot produce); a 4:3 project needs a 4:3 entry.
MED_PRODUCTION_EXPORT bool isProfileOffered(profile::IProfile* profile, int32_t aspectRatio);
MED_PRODUCTION_EXPORT bool hasOfferedProfile(profile::IMediaFormat* format, int32_t aspectRatio);

/// One entry of the format list: a catalogue format, or a disc entry
/// (no format).
struct SFormatEntry {
    std::string key;
    peru::P<profile::IMediaFormat> format;
    bool isDvd = false;
    bool isBluray = false;
    bool is720 = false;
};

/// The format list in order: the offered catalogue formats (none without a
/// catalogue), then for discs the DVD entry and, unless the project is 4:3,
/// the 720p and 1080p Blu-ray entries.
MED_PRODUCTION_EXPORT std::vector<SFormatEntry>
listFormatEntries(profile::IMediaFormats* catalogue, int32_t kind, int32_t aspectRatio);
/// The index of the catalogue entry whose key is `lastFormat`, else 0 (disc
/// entries are never matched); -1 for an empty list.
MED_PRODUCTION_EXPORT int32_t preselectedFormatEntry(const std::vector<SFormatEntry>& entries,
                                                     const std::string& lastFormat);
/// The offered profiles of `format`, in order.
MED_PRODUCTION_EXPORT std::vector<peru::P<profile::IProfile>>
listOfferedProfiles(profile::IMediaFormat* format, int32_t aspectRatio);

}  // namespace med
