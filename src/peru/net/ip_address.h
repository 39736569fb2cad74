// peru/net/ip_address.h: `CIPAddress`, the IPv4 address value, with the
// dotted-text parser that the TCP address shares.
#pragma once

#include <cstdint>

#include "peru/net/i_ip_address.h"
#include "peru/object.h"

namespace peru::net {

/// An IPv4 address. Made with `newObject<CIPAddress>`; see `INetAddress` for
/// the thread rule. `setAddress` (text) raises `CParseError`.
class PERU_NET_EXPORT CIPAddress : public CObject, public virtual IIPAddress {
public:
    explicit CIPAddress(uint32_t address = 0);
    explicit CIPAddress(const IIPAddress& other);
    ~CIPAddress() override;

    /// The four octets in decimal, top byte first ("127.0.0.1").
    String getDescription() const override;
    P<INetAddress> clone() const override;
    bool equals(IBase* other) const override;
    void setAddress(const String& text) override;
    void setAddress(uint32_t address) override;
    uint32_t getAddress() const override;

    /// Reads four dot-separated decimal parts from the start of `text` into
    /// `address` and answers how many characters it read. Raises
    /// `CParseError` "Error parsing integer." for a part without digits and
    /// "Error parsing IP address." for a missing dot or a part above 255.
    static int parseAddressPrefix(const String& text, uint32_t& address);
    /// The whole text must be an address; raises as above, and "Error
    /// parsing IP address." for characters after it.
    static uint32_t parseAddress(const String& text);
    /// The dotted text form of `address`.
    static String formatAddress(uint32_t address);

private:
    uint32_t m_address;
};

}  // namespace peru::net
