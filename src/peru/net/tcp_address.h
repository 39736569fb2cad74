// peru/net/tcp_address.h: `CTCPAddress`, an IPv4 address with a port.
#pragma once

#include <cstdint>

#include "peru/net/i_tcp_address.h"
#include "peru/object.h"

namespace peru::net {

/// An IPv4 address and a port (-1: none). Made with `newObject<CTCPAddress>`;
/// see `INetAddress` for the thread rule. `setAddress` (text) raises
/// `CParseError`.
class PERU_NET_EXPORT CTCPAddress : public CObject, public virtual ITCPAddress {
public:
    CTCPAddress(const IIPAddress& address, int32_t port);
    CTCPAddress(uint32_t address, int32_t port);
    explicit CTCPAddress(const ITCPAddress& other);
    ~CTCPAddress() override;

    /// The IPv4 text, then ":" and the port unless it is -1.
    String getDescription() const override;
    P<INetAddress> clone() const override;
    bool equals(IBase* other) const override;
    void setAddress(const String& text) override;
    void setAddress(uint32_t address) override;
    uint32_t getAddress() const override;
    void setPort(int32_t port) override;
    int32_t getPort() const override;

private:
    uint32_t m_address;
    int32_t m_port;
};

}  // namespace peru::net
