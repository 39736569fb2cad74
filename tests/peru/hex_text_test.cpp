// Tests of hexadecimal text, judged by `xxd -p`.
#include "peru/hex_text.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/memory_block.h"
#include "peru/parse_error.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(HexTextTest, WritesLowerCaseDigitsAsXxdDoes) {
    // 0x00 and 0x0F show that a leading zero digit is kept.
    const uint8_t bytes[] = {0x00, 0xAB, 0x0F};
    EXPECT_EQ(bytesToHex(bytes, 3), String("00ab0f"));
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    // The explicit length 5 is needed because the sample begins with a zero byte, which would
    // otherwise end it at once.
    for (const std::string& sample : {std::string("\x00\x01\xff\x80\x0f", 5), all}) {
        SCOPED_TRACE(sample.size());
        // xxd breaks long output into lines; tr joins them so that the 512 digits of the full byte
        // range compare as one string.
        lumi_test::SToolResult xxd = lumi_test::runTool("xxd -p @FILE@ | tr -d '\\n'", sample);
        ASSERT_EQ(xxd.exitCode, 0);
        EXPECT_EQ(utf8Of(bytesToHex(sample.data(), static_cast<int32_t>(sample.size()))),
                  xxd.output);
    }
}

TEST(HexTextTest, ReadsPairsIntoABlock) {
    P<CMemoryBlock> block = makeMemoryBlock(2);
    // Writing starts at offset 2, so three bytes grow the block from 2 to 5.
    hexToBytes("00AB0f", block.get(), 2);
    ASSERT_EQ(block->getSize(), 5);
    EXPECT_EQ(block->getData()[2], 0x00);
    EXPECT_EQ(block->getData()[3], 0xAB);
    EXPECT_EQ(block->getData()[4], 0x0F);

    P<CMemoryBlock> odd = makeMemoryBlock(0);
    // A last digit without a partner is dropped: "abc" yields the one byte 0xAB.
    hexToBytes("abc", odd.get(), 0);
    ASSERT_EQ(odd->getSize(), 1);
    EXPECT_EQ(odd->getData()[0], 0xAB);

    P<CMemoryBlock> bad = makeMemoryBlock(0);
    try {
        hexToBytes("120g", bad.get(), 0);
        FAIL() << "no error";
    } catch (const CParseError& error) {
        EXPECT_EQ(error.getText(), String("Error parsing hex data."));
        EXPECT_EQ(error.getType(), String("Parse error"));
    }
    // The block was sized for both pairs before "0g" failed, and the byte already read, 0x12,
    // stays in it.
    EXPECT_EQ(bad->getSize(), 2);
    EXPECT_EQ(bad->getData()[0], 0x12);
}

}  // namespace
}  // namespace peru
