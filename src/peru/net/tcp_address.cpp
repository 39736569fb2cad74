// peru/net/tcp_address.cpp: the TCP address value.
#include "peru/net/tcp_address.h"

#include "peru/cast.h"
#include "peru/net/ip_address.h"

namespace peru::net {

// Keeps an IPv4 address as one 32-bit number beside a port, and leaves the text work, formatting
// and parsing alike, to `CIPAddress`. Copying and comparing go through the interface getters, so
// they work with other implementations of `ITCPAddress` too. The port is stored without a range
// check.
CTCPAddress::CTCPAddress(const IIPAddress& address, int32_t port)
    : m_address(address.getAddress()), m_port(port) {}

CTCPAddress::CTCPAddress(uint32_t address, int32_t port) : m_address(address), m_port(port) {}

CTCPAddress::CTCPAddress(const ITCPAddress& other)
    : m_address(other.getAddress()), m_port(other.getPort()) {}

CTCPAddress::~CTCPAddress() = default;

String CTCPAddress::getDescription() const {
    String text = CIPAddress::formatAddress(m_address);
    if (m_port == -1)
        return text;
    return text + ":" + String::fromInt(m_port);
}

P<INetAddress> CTCPAddress::clone() const { return newObject<CTCPAddress>(m_address, m_port); }

bool CTCPAddress::equals(IBase* other) const {
    const ITCPAddress* address = query<ITCPAddress>(other);
    return address && address->getAddress() == m_address && address->getPort() == m_port;
}

// A port in the text is refused as trailing characters. `m_address` keeps its old value when
// parsing raises.
void CTCPAddress::setAddress(const String& text) { m_address = CIPAddress::parseAddress(text); }

void CTCPAddress::setAddress(uint32_t address) { m_address = address; }

uint32_t CTCPAddress::getAddress() const { return m_address; }

void CTCPAddress::setPort(int32_t port) { m_port = port; }

int32_t CTCPAddress::getPort() const { return m_port; }

}  // namespace peru::net
