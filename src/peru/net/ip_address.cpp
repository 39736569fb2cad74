// peru/net/ip_address.cpp: dotted IPv4 text in both directions.
#include "peru/net/ip_address.h"

#include "peru/cast.h"
#include "peru/p.h"
#include "peru/parse_error.h"

namespace peru::net {

namespace {

// Keeps an IPv4 address as one 32-bit number and converts it to and from dotted text. Parsing is
// split in two: the prefix form reads four numbers and tells where it stopped, and the whole-text
// form insists that nothing follows them.
[[noreturn]] void raiseBadAddress() { throw CParseError("Error parsing IP address."); }

}  // namespace

CIPAddress::CIPAddress(uint32_t address) : m_address(address) {}

CIPAddress::CIPAddress(const IIPAddress& other) : m_address(other.getAddress()) {}

CIPAddress::~CIPAddress() = default;

String CIPAddress::getDescription() const { return formatAddress(m_address); }

P<INetAddress> CIPAddress::clone() const { return newObject<CIPAddress>(m_address); }

bool CIPAddress::equals(IBase* other) const {
    // Any object offering IIPAddress is compared by its number alone, so a port it may carry is
    // ignored.
    const IIPAddress* address = query<IIPAddress>(other);
    return address && address->getAddress() == m_address;
}

void CIPAddress::setAddress(const String& text) { m_address = parseAddress(text); }

void CIPAddress::setAddress(uint32_t address) { m_address = address; }

uint32_t CIPAddress::getAddress() const { return m_address; }

int CIPAddress::parseAddressPrefix(const String& text, uint32_t& address) {
    uint32_t number = 0;
    int offset = 0;
    const int length = text->getLength();
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (offset >= length || text->getChar(offset) != '.')
                raiseBadAddress();
            ++offset;
        }
        int count = 0;
        const uint32_t value = String::parseUInt(text.substring(offset), &count, 10);
        if (value > 255)
            raiseBadAddress();
        // Each part moves the earlier ones up a byte: 1, then 0x0102, 0x010203 and 0x01020304.
        number = (number << 8) + value;
        offset += count;
    }
    address = number;
    return offset;
}

uint32_t CIPAddress::parseAddress(const String& text) {
    uint32_t address = 0;
    if (parseAddressPrefix(text, address) != text->getLength())
        raiseBadAddress();
    return address;
}

String CIPAddress::formatAddress(uint32_t address) {
    // The top byte needs no mask, since shifting an unsigned number brings in zeros.
    return String::fromInt(int(address >> 24)) + "." + String::fromInt(int((address >> 16) & 255)) +
           "." + String::fromInt(int((address >> 8) & 255)) + "." +
           String::fromInt(int(address & 255));
}

}  // namespace peru::net
