// peru/net/win32/os/dns_query.cpp: res_nquery on a private resolver state.
#include "peru/net/win32/os/dns_query.h"

#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <netinet/in.h>
#include <resolv.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace peru::net::win32::os {

namespace {

/// The longest DNS reply: its length is a 16-bit field over TCP.
constexpr int kMaxReplyBytes = 65535;

/// A resolver state of its own per query, so that queries on several threads
/// and injected servers do not meet; closed when the query ends.
struct SResolverState {
    struct __res_state state {};
    bool open = false;
    ~SResolverState() {
        if (open)
            res_nclose(&state);
    }
};

bool parseRecord(const ns_msg& message, const ns_rr& record, SDnsRecord& parsed) {
    parsed.type = ns_rr_type(record);
    const unsigned char* data = ns_rr_rdata(record);
    const int length = ns_rr_rdlen(record);
    if (parsed.type == ns_t_a) {
        if (length != 4)
            return false;
        parsed.address = (uint32_t(data[0]) << 24) | (uint32_t(data[1]) << 16) |
                         (uint32_t(data[2]) << 8) | uint32_t(data[3]);
    } else if (parsed.type == ns_t_mx) {
        if (length < 3)
            return false;
        parsed.preference = uint16_t((data[0] << 8) | data[1]);
        char name[NS_MAXDNAME];
        if (dn_expand(ns_msg_base(message), ns_msg_end(message), data + 2, name, sizeof name) < 0)
            return false;
        parsed.exchanger = name;
    }
    return true;
}

}  // namespace

bool queryDns(const std::string& name, uint16_t type, const std::vector<SDnsServer>& servers,
              std::vector<SDnsRecord>& records) {
    records.clear();
    auto resolver = std::make_unique<SResolverState>();
    if (res_ninit(&resolver->state) != 0)
        return false;
    resolver->open = true;
    if (!servers.empty()) {
        const size_t count = std::min<size_t>(servers.size(), MAXNS);
        for (size_t i = 0; i < count; ++i) {
            sockaddr_in& entry = resolver->state.nsaddr_list[i];
            entry = sockaddr_in{};
            entry.sin_family = AF_INET;
            entry.sin_port = htons(servers[i].port);
            entry.sin_addr.s_addr = htonl(servers[i].address);
        }
        resolver->state.nscount = int(count);
    }
    std::vector<unsigned char> answer(NS_PACKETSZ * 4);
    int length = res_nquery(&resolver->state, name.c_str(), ns_c_in, type, answer.data(),
                            int(answer.size()));
    // Over TCP glibc answers the reply's whole length even when only the
    // buffer's worth was kept: ask again with room for all of it.
    if (length > int(answer.size())) {
        answer.resize(std::min(length, kMaxReplyBytes));
        length = res_nquery(&resolver->state, name.c_str(), ns_c_in, type, answer.data(),
                            int(answer.size()));
    }
    if (length < 0)
        return false;
    ns_msg message;
    if (ns_initparse(answer.data(), std::min(length, int(answer.size())), &message) < 0)
        return false;
    const int count = ns_msg_count(message, ns_s_an);
    for (int i = 0; i < count; ++i) {
        ns_rr record;
        if (ns_parserr(&message, ns_s_an, i, &record) < 0)
            return false;
        SDnsRecord parsed;
        if (!parseRecord(message, record, parsed))
            return false;
        records.push_back(std::move(parsed));
    }
    return true;
}

}  // namespace peru::net::win32::os
