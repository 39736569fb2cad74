// The processor record: decoding fabricated CPUID answers and reading the
// real processor.
#include "peru/win32/processor_information.h"

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

using Registers = std::array<uint32_t, 4>;

uint32_t chars(const char* four) {
    uint32_t value;
    std::memcpy(&value, four, 4);
    return value;
}

// A processor made of a table of leaves; leaves not in the table are absent.
CProcessorInformation::CpuidQuery fabricated(const std::map<uint32_t, Registers>& leaves) {
    return [leaves](uint32_t leaf, uint32_t, Registers& r) {
        auto found = leaves.find(leaf);
        r = found == leaves.end() ? Registers{0, 0, 0, 0} : found->second;
        return found != leaves.end();
    };
}

// 48 brand characters in the order EAX, EBX, ECX, EDX of three leaves.
void putBrand(std::map<uint32_t, Registers>& leaves, const std::string& brand) {
    std::string padded = brand;
    padded.resize(48, '\0');
    for (uint32_t i = 0; i < 3; ++i) {
        Registers& r = leaves[0x80000002u + i];
        for (int j = 0; j < 4; ++j)
            r[static_cast<size_t>(j)] = chars(padded.data() + i * 16 + j * 4);
    }
}

TEST(CProcessorInformationTest, DecodesTheLeaves) {
    std::map<uint32_t, Registers> leaves;
    leaves[0] = {0x16, chars("Genu"), chars("ntel"), chars("ineI")};
    // stepping 10, model 14, family 6, type 2, extended model 9, extended family 0x12
    leaves[1] = {0x0129E6EAu, 0x00100805u, 0, 0};
    leaves[4] = {(7u << 26) | 0x121u, 0, 0, 0};
    leaves[0x80000000u] = {0x80000008u, 0, 0, 0};
    putBrand(leaves, "       Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz  ");
    leaves[0x80000006u] = {0, 0, (256u << 16) | (6u << 12) | 64u, 0};

    CProcessorInformation info(fabricated(leaves), 12);
    EXPECT_EQ("GenuineIntel", toUTF8Bytes(info.getVendor()));
    EXPECT_EQ("Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz", toUTF8Bytes(info.getBrandString()));
    EXPECT_EQ(10, info.getSteppingId());
    EXPECT_EQ(14, info.getModel());
    EXPECT_EQ(6, info.getFamily());
    EXPECT_EQ(2, info.getProcessorType());
    EXPECT_EQ(9, info.getExtendedModel());
    EXPECT_EQ(0x12, info.getExtendedFamily());
    EXPECT_EQ(5, info.getBrandIndex());
    EXPECT_EQ(64, info.getCacheLineSize());
    EXPECT_EQ(6, info.getL2Associativity());
    EXPECT_EQ(256, info.getL2CacheSize());
    EXPECT_EQ(12, info.getLogicalProcessorCount());
    EXPECT_EQ(8, info.getCoresPerPackage());
}

TEST(CProcessorInformationTest, MissingLeavesLeaveZeroAndEmpty) {
    std::map<uint32_t, Registers> leaves;
    leaves[0] = {1, chars("Auth"), chars("cAMD"), chars("enti")};
    leaves[1] = {0x00A20F12u, 0, 0, 0};
    leaves[4] = {(3u << 26) | 0x121u, 0, 0, 0};  // above the highest basic leaf
    leaves[0x80000000u] = {0x80000003u, 0, 0, 0};
    putBrand(leaves, "AMD Ryzen");  // present, but the highest leaf says no

    CProcessorInformation info(fabricated(leaves), 4);
    EXPECT_EQ("AuthenticAMD", toUTF8Bytes(info.getVendor()));
    EXPECT_EQ("", toUTF8Bytes(info.getBrandString()));
    EXPECT_EQ(15, info.getFamily());
    EXPECT_EQ(0, info.getCoresPerPackage());
    EXPECT_EQ(0, info.getCacheLineSize());

    CProcessorInformation none(fabricated({}), 1);
    EXPECT_EQ("", toUTF8Bytes(none.getVendor()));
    EXPECT_EQ(0, none.getFamily());
    EXPECT_EQ(1, none.getLogicalProcessorCount());
}

std::string cpuinfoValue(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0) {
            size_t colon = line.find(':');
            return colon == std::string::npos ? std::string() : line.substr(colon + 2);
        }
    }
    return std::string();
}

TEST(CProcessorInformationTest, ReadsThisMachinesProcessor) {
#if !defined(__i386__) && !defined(__x86_64__)
    GTEST_SKIP() << "CPUID exists on x86 only";
#endif
    CProcessorInformation info;
    EXPECT_EQ(cpuinfoValue("vendor_id"), toUTF8Bytes(info.getVendor()));
    // Under a hypervisor the kernel's model name may differ from what CPUID
    // says now; only its presence is compared.
    EXPECT_EQ(cpuinfoValue("model name").empty(), toUTF8Bytes(info.getBrandString()).empty());
    EXPECT_EQ(std::stoi(cpuinfoValue("model\t")) & 0xF, info.getModel());
    EXPECT_GE(info.getLogicalProcessorCount(), 1);
}

}  // namespace
}  // namespace peru::win32
