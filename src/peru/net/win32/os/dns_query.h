// peru/net/win32/os/dns_query.h: one DNS query through libresolv, with the
// answer's records parsed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace peru::net::win32::os {

/// A name server (host order); port 53 unless a test runs its own.
struct SDnsServer {
    uint32_t address = 0;
    uint16_t port = 53;
};

/// One record of an answer section: an A record's address (host order) or an
/// MX record's preference and exchanger name; other types carry their type
/// only.
struct SDnsRecord {
    uint16_t type = 0;
    uint32_t address = 0;
    uint16_t preference = 0;
    std::string exchanger;
};

/// Asks for records of `type` (1 A, 15 MX) of `name`, from `servers` (empty:
/// the system's). Answers false when the query failed or the answer could not
/// be parsed; true with the answer section's records in order otherwise.
bool queryDns(const std::string& name, uint16_t type, const std::vector<SDnsServer>& servers,
              std::vector<SDnsRecord>& records);

}  // namespace peru::net::win32::os
