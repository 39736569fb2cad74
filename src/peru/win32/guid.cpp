// peru/win32/guid.cpp: GUID texts and comparison.
#include "peru/win32/guid.h"

#include <cstdio>
#include <cstring>

#include "peru/cast.h"
#include "peru/hex_text.h"
#include "peru/object_error.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

/// Reads `digits` hexadecimal digits at `text`; false on any other character.
bool readHex(const char* text, int digits, uint64_t& value) {
    // The value is reset first and then built up digit by digit, so after a false result it holds
    // only the digits read so far and must not be used.
    value = 0;
    for (int i = 0; i < digits; ++i) {
        int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return false;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 1 << 4 | 15 = 31. The
        // longest group read here has 12 digits, 48 bits, so nothing is shifted out.
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return true;
}

}  // namespace

CGUID::CGUID(const SGUID& guid) : m_guid(guid) {}

String CGUID::toString() const {
    // 32 digits, four hyphens and two braces make 38 characters, and the 39th place holds the
    // terminating zero.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(m_guid.data1), static_cast<unsigned>(m_guid.data2),
                  static_cast<unsigned>(m_guid.data3), m_guid.data4[0], m_guid.data4[1],
                  m_guid.data4[2], m_guid.data4[3], m_guid.data4[4], m_guid.data4[5],
                  m_guid.data4[6], m_guid.data4[7]);
    return String::fromUTF8(text, 38);
}

bool CGUID::equals(const IGUID* other) const {
    if (!other)
        return false;
    IBase* base = const_cast<IGUID*>(other);
    // The other GUID is compared through its record, so it may be of any class that implements
    // IWin32GUID.
    SGUID theirs = cast<IWin32GUID>(base)->getGUID();
    return m_guid.data1 == theirs.data1 && m_guid.data2 == theirs.data2 &&
           m_guid.data3 == theirs.data3 && std::memcmp(m_guid.data4, theirs.data4, 8) == 0;
}

// Does not use this object's own value; text that is no GUID gives null, where the factory's
// createGUIDFromString throws.
P<IGUID> CGUID::tryParse(const String& text) const {
    SGUID guid;
    if (!parse(text, guid))
        return nullptr;
    return newObject<CGUID>(guid);
}

SGUID CGUID::getGUID() const {
    return m_guid;
}

bool CGUID::parse(const String& text, SGUID& guid) {
    std::string bytes = toUTF8Bytes(text);
    if (!bytes.empty() && bytes.front() == '{')
        bytes.erase(0, 1);
    if (!bytes.empty() && bytes.back() == '}')
        bytes.pop_back();
    const char* p = bytes.c_str();
    // The length is tested first, so the hyphen positions are looked at only in a text long enough
    // to have them.
    if (bytes.size() != 36 || p[8] != '-' || p[13] != '-' || p[18] != '-' || p[23] != '-')
        return false;
    uint64_t data1, data2, data3, clock, node;
    if (!readHex(p, 8, data1) || !readHex(p + 9, 4, data2) || !readHex(p + 14, 4, data3) ||
        !readHex(p + 19, 4, clock) || !readHex(p + 24, 12, node))
        return false;
    // The output is written only after all five groups were read, so a failed parse leaves the
    // caller's record untouched.
    guid.data1 = static_cast<uint32_t>(data1);
    guid.data2 = static_cast<uint16_t>(data2);
    guid.data3 = static_cast<uint16_t>(data3);
    guid.data4[0] = static_cast<uint8_t>(clock >> 8);
    guid.data4[1] = static_cast<uint8_t>(clock);
    // The 12-digit group is stored highest byte first: the shift runs 40, 32, down to 0, so its
    // first two digits land in data4[2].
    for (int i = 0; i < 6; ++i)
        guid.data4[2 + i] = static_cast<uint8_t>(node >> (40 - 8 * i));
    return true;
}

SGUID CGUID::fromUuidBytes(const uint8_t bytes[16]) {
    SGUID guid;
    // The bytes are widened before the shift, as a byte of 0x80 or more moved up 24 bits does not
    // fit an int. Bytes 00 11 22 33 give 0x00112233, whatever the byte order of the machine.
    guid.data1 = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                 static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
    guid.data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    std::memcpy(guid.data4, bytes + 8, 8);
    return guid;
}

}  // namespace peru::win32
