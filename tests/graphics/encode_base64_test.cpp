// Unpadded Base64, judged by coreutils' basenc with the padding removed.
#include "graphics/encode_base64.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/outside_tool.h"

namespace graphics {
namespace {

// Encodes byte strings and compares them with known texts and with an outside tool; this helper
// owns the returned array and turns a null result into "(null)".
std::string encode(const std::string& bytes) {
    std::unique_ptr<char[]> text(encodeBase64(bytes.data(), static_cast<int32_t>(bytes.size())));
    return text ? std::string(text.get()) : "(null)";
}

TEST(EncodeBase64Test, HasNoPaddingAndTheExpectedLength) {
    EXPECT_EQ(encode(""), "");
    EXPECT_EQ(encode("a"), "YQ");
    EXPECT_EQ(encode("ab"), "YWI");
    EXPECT_EQ(encode("abc"), "YWJj");
    // The formula rounds 8n / 6 up: 1 byte gives 13 / 6 = 2 characters, 3 bytes give 29 / 6 = 4.
    for (size_t n = 0; n < 40; ++n)
        EXPECT_EQ(encode(std::string(n, '\xfb')).size(), (8 * n + 5) / 6) << n;
    EXPECT_EQ(encodeBase64(nullptr, -1), nullptr);
}

TEST(EncodeBase64Test, AgreesWithBasenc) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>((i * 7919) >> 3);
    // The lengths leave remainders 1, 0 and 2 when divided by 3, covering each form of the last
    // group.
    for (size_t length : {1000, 999, 998}) {
        std::string part = bytes.substr(0, length);
        lumi_test::SToolResult reference =
            lumi_test::runTool("basenc --base64 -w0 @FILE@ | tr -d =", part);
        ASSERT_EQ(reference.exitCode, 0);
        EXPECT_EQ(encode(part), reference.output) << length;
    }
}

}  // namespace
}  // namespace graphics
