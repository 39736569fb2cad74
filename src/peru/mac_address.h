// peru/mac_address.h: the six-byte hardware address of a network adapter,
// with its text form and parser.
#pragma once

#include <array>
#include <cstdint>

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

/// An immutable MAC address, bytes in transmission order. Made as a local
/// object or with `newObject`; any thread may read it. The text constructor
/// reads "00-1A-2B-3C-4D-5E", "00:1a:2b:3c:4d:5e" and "001A2B3C4D5E" (digits
/// of either case) and raises `CException` "Could not parse mac address
/// '<text>'" for anything else, non-hexadecimal digits included.
class PERU_EXPORT CMacAddress : public CObject {
public:
    using Bytes = std::array<uint8_t, 6>;

    /// All bytes zero.
    CMacAddress();
    explicit CMacAddress(const uint8_t (&bytes)[6]);
    explicit CMacAddress(const String& text);
    ~CMacAddress() override;

    const Bytes& getBytes() const { return m_bytes; }
    /// "XX-XX-XX-XX-XX-XX" with upper-case digits.
    String getDescription() const override;

private:
    void parse(const String& text);

    Bytes m_bytes{};
};

}  // namespace peru
