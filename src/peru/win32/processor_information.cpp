// peru/win32/processor_information.cpp: decoding the CPUID leaves.
#include "peru/win32/processor_information.h"

#include <cstring>
#include <string>

#include "peru/win32/os/cpuid.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

int bits(uint32_t value, int first, int count) {
    return static_cast<int>((value >> first) & ((uint64_t(1) << count) - 1));
}

std::string registerText(uint32_t value) {
    char text[4];
    std::memcpy(text, &value, 4);
    return std::string(text, 4);
}

std::string trimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

CProcessorInformation::CProcessorInformation()
    : CProcessorInformation(&os::queryCpuid, os::onlineProcessorCount()) {}

CProcessorInformation::CProcessorInformation(const CpuidQuery& query, int logicalProcessorCount)
    : m_logicalProcessorCount(logicalProcessorCount) {
    read(query);
}

void CProcessorInformation::read(const CpuidQuery& query) {
    std::array<uint32_t, 4> r{};
    if (!query(0, 0, r))
        return;
    const uint32_t highestBasic = r[0];
    std::string vendor = registerText(r[1]) + registerText(r[3]) + registerText(r[2]);
    m_vendor = fromUTF8Bytes(vendor.substr(0, vendor.find('\0')));

    if (highestBasic >= 1 && query(1, 0, r)) {
        m_steppingId = bits(r[0], 0, 4);
        m_model = bits(r[0], 4, 4);
        m_family = bits(r[0], 8, 4);
        m_processorType = bits(r[0], 12, 2);
        m_extendedModel = bits(r[0], 16, 4);
        m_extendedFamily = bits(r[0], 20, 8);
        m_brandIndex = bits(r[1], 0, 8);
    }
    if (highestBasic >= 4 && query(4, 0, r) && bits(r[0], 4, 4) != 0)
        m_coresPerPackage = bits(r[0], 26, 6) + 1;

    if (!query(0x80000000u, 0, r) || r[0] < 0x80000000u)
        return;
    const uint32_t highestExtended = r[0];
    if (highestExtended >= 0x80000004u) {
        std::string brand;
        for (uint32_t leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
            if (!query(leaf, 0, r))
                r = {0, 0, 0, 0};
            for (uint32_t value : r)
                brand += registerText(value);
        }
        m_brandString = fromUTF8Bytes(trimBlanks(brand.substr(0, brand.find('\0'))));
    }
    if (highestExtended >= 0x80000006u && query(0x80000006u, 0, r)) {
        m_cacheLineSize = bits(r[2], 0, 8);
        m_l2Associativity = bits(r[2], 12, 4);
        m_l2CacheSize = bits(r[2], 16, 16);
    }
}

}  // namespace peru::win32
