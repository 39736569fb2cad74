// The format and profile lists of the production wizard over a small
// catalogue of file, portal and 4:3-only formats: what each kind and aspect
// lists, and which entry starts selected.
#include "med/production/wizard/format_offer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/profile/media_formats_reader.h"

namespace med {
namespace {

// Parses a small in-memory XML catalogue and checks the lists built from it against literal keys.
// Each test reads its own copy through readCatalogue. keysOf reduces entries to their keys, so a
// comparison covers both membership and order. Positions in this text matter: tests address
// formats by index, 0 being fmt.file, 2 fmt.narrow, 3 fmt.wideonly and 4 fmt.noprofiles, so
// inserting a format in the middle shifts the expectations.
const char* const kCatalogue =
    "<mediaformats>"
    "<format textid=\"fmt.file\" text=\"File\">"
    "<profile textid=\"prof.wide\"><video><aspect type=\"16:9\"/></video></profile>"
    "<profile textid=\"prof.both\"><video><aspect type=\"16:9\"/><aspect type=\"4:3\"/>"
    "</video></profile></format>"
    "<format textid=\"fmt.portal\" subtype=\"portalupload\">"
    "<profile textid=\"prof.portal\"><video><aspect type=\"16:9\"/></video></profile></format>"
    "<format textid=\"fmt.narrow\">"
    "<profile textid=\"prof.narrow\"><video><aspect type=\"4:3\"/></video></profile></format>"
    "<format textid=\"fmt.wideonly\">"
    "<profile textid=\"prof.wideonly\"><video><aspect type=\"16:9\"/></video></profile>"
    "</format>"
    "<format textid=\"fmt.noprofiles\"/>"
    "</mediaformats>";

// The parse error comes back through reason and is printed when the result is null. The check is
// non-fatal because gtest's ASSERT macros cannot be used in a function that returns a value.
peru::P<profile::IMediaFormats> readCatalogue() {
    std::string reason;
    peru::P<profile::IMediaFormats> catalogue = profile::readMediaFormats(kCatalogue, reason);
    EXPECT_TRUE(catalogue) << reason;
    return catalogue;
}

std::vector<std::string> keysOf(const std::vector<SFormatEntry>& entries) {
    std::vector<std::string> keys;
    for (const SFormatEntry& entry : entries)
        keys.push_back(entry.key);
    return keys;
}

TEST(FormatOfferTest, ListsByKindAndAspect) {
    struct SCase {
        int32_t kind;
        int32_t aspect;
        std::vector<std::string> keys;
    };
    // Aspect 1 is 16:9 and aspect 2 is 4:3. The 4:3 file list drops formats without a 4:3 profile,
    // so fmt.wideonly and fmt.noprofiles vanish, while the 16:9 list keeps even fmt.narrow and
    // fmt.noprofiles. The portal format shows up under upload and anything, not under file. The
    // last case fixes the order: catalogue formats first, then the disc entries.
    const std::vector<SCase> cases = {
        {kProduceFile, 1, {"fmt.file", "fmt.narrow", "fmt.wideonly", "fmt.noprofiles"}},
        {kProduceFile, 2, {"fmt.file", "fmt.narrow"}},
        {kProduceUpload, 1, {"fmt.portal"}},
        {kProduceUpload, 2, {}},
        {kProduceDisc, 1, {kDvdEntryKey, kBluray720EntryKey, kBluray1080EntryKey}},
        {kProduceDisc, 2, {kDvdEntryKey}},
        {kProduceAnything, 1,
         {"fmt.file", "fmt.portal", "fmt.narrow", "fmt.wideonly", "fmt.noprofiles", kDvdEntryKey,
          kBluray720EntryKey, kBluray1080EntryKey}},
    };
    peru::P<profile::IMediaFormats> catalogue = readCatalogue();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(keysOf(listFormatEntries(catalogue.get(), cases[i].kind, cases[i].aspect)),
                  cases[i].keys)
            << "case " << i;
}

TEST(FormatOfferTest, DiscEntriesAndNoCatalogue) {
    // Disc entries do not come from the catalogue, so a null catalogue still yields all three,
    // whereas the file list below is empty.
    std::vector<SFormatEntry> entries = listFormatEntries(nullptr, kProduceDisc, 1);
    // Fatal, because the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].isDvd);
    EXPECT_FALSE(entries[0].format);
    EXPECT_TRUE(entries[1].isBluray && entries[1].is720);
    EXPECT_TRUE(entries[2].isBluray && !entries[2].is720);
    EXPECT_TRUE(listFormatEntries(nullptr, kProduceFile, 1).empty());
}

TEST(FormatOfferTest, Preselection) {
    peru::P<profile::IMediaFormats> catalogue = readCatalogue();
    std::vector<SFormatEntry> files = listFormatEntries(catalogue.get(), kProduceFile, 1);
    std::vector<SFormatEntry> all = listFormatEntries(catalogue.get(), kProduceAnything, 1);
    struct SCase {
        const std::vector<SFormatEntry>* entries;
        std::string last;
        int32_t index;
    };
    // The index counts within the given list: fmt.wideonly is 3 in the full list because
    // fmt.portal precedes it. Keys match with case, so FMT.NARROW falls back to 0. The DVD key
    // also gives 0, although its entry stands at position 5.
    const std::vector<SCase> cases = {
        {&files, "fmt.narrow", 1},       {&files, "unknown", 0},      {&files, "", 0},
        {&all, kDvdEntryKey, 0},         {&all, "FMT.NARROW", 0},     {&all, "fmt.wideonly", 3},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(preselectedFormatEntry(*cases[i].entries, cases[i].last), cases[i].index)
            << "case " << i;
    // An empty list has no entry to fall back to, hence -1 instead of 0.
    EXPECT_EQ(preselectedFormatEntry({}, "fmt.file"), -1);
}

TEST(FormatOfferTest, ProfilesByAspect) {
    peru::P<profile::IMediaFormats> catalogue = readCatalogue();
    auto profileKeys = [&](int32_t formatIndex, int32_t aspect) {
        std::vector<std::string> keys;
        for (const auto& profile :
             listOfferedProfiles(catalogue->getFormat(formatIndex).get(), aspect))
            keys.push_back(profile->getTextId());
        return keys;
    };
    EXPECT_EQ(profileKeys(0, 1), (std::vector<std::string>{"prof.wide", "prof.both"}));
    // prof.wide carries 16:9 alone and drops out, while prof.both stays through its second aspect.
    EXPECT_EQ(profileKeys(0, 2), (std::vector<std::string>{"prof.both"}));
    // A 16:9 project lists a 4:3-only profile; the quality page refuses it.
    EXPECT_EQ(profileKeys(2, 1), (std::vector<std::string>{"prof.narrow"}));
    EXPECT_TRUE(profileKeys(3, 2).empty());
    // Aspect 0 is neither of the two known settings and matches no profile, even in a format that
    // has both aspects.
    EXPECT_TRUE(profileKeys(0, 0).empty());
    // Without profiles there is nothing to offer, although the file list above still names this
    // format for 16:9.
    EXPECT_FALSE(hasOfferedProfile(catalogue->getFormat(4).get(), 1));
    EXPECT_TRUE(hasOfferedProfile(catalogue->getFormat(2).get(), 1));
}

}  // namespace
}  // namespace med
