// Tests of smart URI resolution: copies of other URIs, records of every
// length, and records whose text does not end inside them.
#include "images/smart_uri.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/base64.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "support/string_printer.h"

namespace images {
namespace {

// "smart:///item#" + Base64 of 8 filler bytes, `text` as UTF-16LE and `tail`.
peru::P<peru::IURI> smartURI(const std::u16string& text, std::vector<uint8_t> tail = {0, 0},
                             size_t prefix = 8) {
    std::vector<uint8_t> bytes(prefix, 0xAB);
    for (char16_t c : text) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(uint8_t(c >> 8));
    }
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    peru::String encoded = peru::encodeBase64(bytes.data(), int32_t(bytes.size()));
    return peru::makeURI(peru::String("smart:///item#") + encoded);
}

peru::String textOf(const peru::P<peru::IURI>& uri) { return uri->toUTF8String(); }

TEST(ResolveSmartURITest, ResolvesRecordsAndCopiesOtherURIs) {
    const struct {
        peru::P<peru::IURI> uri;
        const char* expected;
    } cases[] = {
        {peru::makeURI(peru::String("file:///home/a/b%20c.jpg")), "file:///home/a/b%20c.jpg"},
        {smartURI(u"file:///home/a/photo.jpg"), "file:///home/a/photo.jpg"},
        {smartURI(u"file:///x/\u00e9t\u00e9.png", {0, 0, 'z', 0}),
         "file:///x/\xC3\xA9t\xC3\xA9.png"},
        {smartURI(u"", {}, 5), ""},
        {peru::makeURI(peru::String("smart:item")), ""},
    };
    for (const auto& c : cases) {
        peru::P<peru::IURI> resolved = resolveSmartURI(c.uri.get());
        EXPECT_NE(resolved.get(), c.uri.get());
        EXPECT_EQ(textOf(resolved), peru::String::fromUTF8(c.expected, -1))
            << peru::utf8Of(textOf(c.uri));
    }
}

TEST(ResolveSmartURITest, TextsThatFillTheRecordEndWithIt) {
    // 600 characters do not fit the 512 the record holds, and no zero comes.
    std::u16string longText = u"file:///" + std::u16string(592, u'a');
    peru::P<peru::IURI> resolved = resolveSmartURI(smartURI(longText, {}).get());
    EXPECT_EQ(textOf(resolved), peru::String(("file:///" + std::string(504, 'a')).c_str()));
    SSmartRecord record = decodeSmartRecord(smartURI(longText, {}).get());
    EXPECT_EQ(record[8], 'f');
    EXPECT_EQ(record[1031], 0);
}

}  // namespace
}  // namespace images
