// med/production/wizard/format_offer.cpp
#include "med/production/wizard/format_offer.h"

#include "med/profile/i_video.h"

namespace med {

// Decides which formats, disc entries and profiles can be chosen for a production kind and aspect
// ratio. listFormatEntries filters the catalogue and then appends the disc entries, which are told
// apart by these keys and have no format object. preselectedFormatEntry works on that finished
// list, while the profile functions apply the aspect test to one format at a time. Nothing is
// stored between calls.
const char* const kDvdEntryKey = "moviediscdvdoutput";
const char* const kBluray720EntryKey = "moviediscblurayoutput720";
const char* const kBluray1080EntryKey = "moviediscblurayoutput1080";

namespace {

// One video with a 4:3 aspect is enough; a profile without videos has none.
bool profileHas4to3(profile::IProfile* profile) {
    for (int32_t i = 0; i < profile->getVideoCount(); ++i)
        if (profile->getVideo(i)->getAspect4to3())
            return true;
    return false;
}

bool profileHas16to9(profile::IProfile* profile) {
    for (int32_t i = 0; i < profile->getVideoCount(); ++i)
        if (profile->getVideo(i)->getAspect16to9())
            return true;
    return false;
}

}  // namespace

// kProduceAnything accepts a format before any aspect or subtype test. Otherwise aspectRatio 2
// needs at least one 4:3 profile, and the subtype must equal the kind.
bool isFormatOffered(profile::IMediaFormat* format, int32_t kind, int32_t aspectRatio) {
    if (kind == kProduceAnything)
        return true;
    if (aspectRatio == 2) {
        bool any4to3 = false;
        for (int32_t i = 0; i < format->getProfileCount() && !any4to3; ++i)
            any4to3 = profileHas4to3(format->getProfile(i).get());
        if (!any4to3)
            return false;
    }
    return format->getSubtype() == kind;
}

// Ratio 1 accepts profiles with either aspect, ratio 2 only those with 4:3; any other value offers
// nothing.
bool isProfileOffered(profile::IProfile* profile, int32_t aspectRatio) {
    if (aspectRatio == 1)
        return profileHas16to9(profile) || profileHas4to3(profile);
    if (aspectRatio == 2)
        return profileHas4to3(profile);
    return false;
}

bool hasOfferedProfile(profile::IMediaFormat* format, int32_t aspectRatio) {
    for (int32_t i = 0; i < format->getProfileCount(); ++i)
        if (isProfileOffered(format->getProfile(i).get(), aspectRatio))
            return true;
    return false;
}

std::vector<SFormatEntry> listFormatEntries(profile::IMediaFormats* catalogue, int32_t kind,
                                            int32_t aspectRatio) {
    std::vector<SFormatEntry> entries;
    // A null catalogue skips the loop, leaving just the disc entries.
    for (int32_t i = 0; catalogue && i < catalogue->getFormatCount(); ++i) {
        peru::P<profile::IMediaFormat> format = catalogue->getFormat(i);
        if (isFormatOffered(format.get(), kind, aspectRatio))
            entries.push_back({format->getTextId(), format});
    }
    if (kind == kProduceDisc || kind == kProduceAnything) {
        entries.push_back({kDvdEntryKey, {}, true});
        // Disc production at ratio 1 ends with DVD, 720 and 1080; at ratio 2 only DVD is added.
        if (aspectRatio != 2) {
            entries.push_back({kBluray720EntryKey, {}, false, true, true});
            entries.push_back({kBluray1080EntryKey, {}, false, true, false});
        }
    }
    return entries;
}

// For entries A, B and DVD, a last format of B gives 1 and an unknown one gives 0; an empty list
// gives -1.
int32_t preselectedFormatEntry(const std::vector<SFormatEntry>& entries,
                               const std::string& lastFormat) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].format && entries[i].key == lastFormat)
            return static_cast<int32_t>(i);
    return entries.empty() ? -1 : 0;
}

// Keeps the format's own profile order, so the first result is its first offered profile.
std::vector<peru::P<profile::IProfile>> listOfferedProfiles(profile::IMediaFormat* format,
                                                            int32_t aspectRatio) {
    std::vector<peru::P<profile::IProfile>> profiles;
    for (int32_t i = 0; i < format->getProfileCount(); ++i) {
        peru::P<profile::IProfile> profile = format->getProfile(i);
        if (isProfileOffered(profile.get(), aspectRatio))
            profiles.push_back(profile);
    }
    return profiles;
}

}  // namespace med
