// Tests of Base64 text in both forms, judged by coreutils' `base64 -w0`, and
// the decoding rules for short groups and foreign characters.
#include "peru/base64.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "peru/i_string.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru {
namespace {

/// What `base64 -w0` makes of the bytes.
std::string coreutilsBase64(const std::string& bytes) {
    // Wrapping is off because coreutils would otherwise break the text every 76 characters, while
    // the encoders are expected to give one unbroken line.
    lumi_test::SToolResult base64 = lumi_test::runTool("base64 -w0 < @FILE@", bytes);
    EXPECT_EQ(base64.exitCode, 0);
    return base64.output;
}

// The standard fixes the output of mt19937 for a given seed, so a length that fails once fails
// with the same bytes on the next run.
std::string randomBytes(size_t n, uint32_t seed) {
    std::mt19937 generator(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

TEST(Base64Test, PaddedAndUnpaddedTextEqualCoreutils) {
    // Lengths 0 to 5 cover each remainder modulo 3, and 100000 is 3 * 33333 + 1, so a long text
    // that ends in two padding characters is covered too.
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5}, size_t{255},
                     size_t{100000}}) {
        SCOPED_TRACE(n);
        std::string bytes = randomBytes(n, static_cast<uint32_t>(n));
        std::string expected = coreutilsBase64(bytes);
        EXPECT_EQ(utf8Of(encodeBase64(bytes.data(), static_cast<int32_t>(n))), expected);
        std::unique_ptr<char[]> unpadded(
            base64EncodeUnpadded(bytes.data(), static_cast<int32_t>(n)));
        ASSERT_TRUE(unpadded);
        // Without padding, as for n = 3, find returns npos and substr keeps the whole text.
        std::string stripped = expected.substr(0, expected.find('='));
        EXPECT_EQ(std::string(unpadded.get()), stripped);

        // Decoding starts from the tool's text rather than the encoder's own, so matching mistakes
        // in encoder and decoder cannot cancel out.
        P<IMemoryBlock> decoded =
            decodeBase64(expected.data(), static_cast<int32_t>(expected.size()));
        ASSERT_EQ(decoded->getSize(), static_cast<int32_t>(n));
        EXPECT_EQ(n == 0 ? 0 : std::memcmp(decoded->getData(), bytes.data(), n), 0);
        uint8_t* raw = nullptr;
        int32_t count = 0;
        ASSERT_TRUE(base64DecodeUnpadded(unpadded.get(), raw, count));
        // Takes the array over before the next ASSERT, which leaves the function on failure and
        // would otherwise leak it.
        std::unique_ptr<uint8_t[]> owner(raw);
        ASSERT_EQ(count, static_cast<int32_t>(n));
        EXPECT_EQ(n == 0 ? 0 : std::memcmp(raw, bytes.data(), n), 0);
    }
}

TEST(Base64Test, DecodesShortGroupsAndForeignCharacters) {
    // Traced for Y*Jj: Y, J and j are 24, 9 and 35. With 63 for the star the 24 bits are 63 F2 63.
    // With 0x80 shifted left by 12, the star's bit lands among those of Y and gives 68 02 63.
    struct SCase {
        const char* text;
        bool padded;
        const char* bytes;
        int32_t count;
    } cases[] = {
        {"YQ==", true, "a", 1},
        {"YWI=", true, "ab", 2},
        {"YWJjZA=", true, "abc", 3},  // the 3 characters after a group are ignored
        {"YWJj", false, "abc", 3},
        {"YWI", false, "ab", 2},
        {"YQ", false, "a", 1},
        {"Y", false, "", 0},
        // Foreign characters are taken, not skipped: all bits set in the
        // padded form, 0x80 in the unpadded one.
        {"Y*Jj", true, "\x63\xf2\x63", 3},
        {"Y*Jj", false, "\x68\x02\x63", 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string got;
        if (c.padded) {
            P<IMemoryBlock> block = decodeBase64(c.text, static_cast<int32_t>(strlen(c.text)));
            got.assign(reinterpret_cast<const char*>(block->getData()),
                       static_cast<size_t>(block->getSize()));
        } else {
            uint8_t* raw = nullptr;
            int32_t count = 0;
            ASSERT_TRUE(base64DecodeUnpadded(c.text, raw, count));
            std::unique_ptr<uint8_t[]> owner(raw);
            got.assign(reinterpret_cast<const char*>(raw), static_cast<size_t>(count));
        }
        EXPECT_EQ(got, std::string(c.bytes, static_cast<size_t>(c.count)));
    }
}

}  // namespace
}  // namespace peru
