// peru/net/http_header_table.h: the header table of an HTTP request or
// response: names compared ignoring case, kept in the order they came.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "peru_net_export.h"

namespace peru::net {

/// Header names and values as bytes (ASCII names; values as sent). A value
/// table owned by its request or response; one thread at a time.
class PERU_NET_EXPORT CHTTPHeaderTable {
public:
    /// Replaces the value of `name` in place, or appends the header.
    void set(const std::string& name, const std::string& value);
    /// Appends `value` to an existing header after "," or adds the header.
    void join(const std::string& name, const std::string& value);
    /// True when the header was there.
    bool remove(const std::string& name);
    /// The value, or null when the header is absent.
    const std::string* find(const std::string& name) const;
    void clear() { m_entries.clear(); }
    const std::vector<std::pair<std::string, std::string>>& getEntries() const { return m_entries; }

private:
    std::vector<std::pair<std::string, std::string>>::iterator lookUp(const std::string& name);

    std::vector<std::pair<std::string, std::string>> m_entries;
};

/// ASCII letters compared without regard to case.
PERU_NET_EXPORT bool equalsIgnoringASCIICase(const std::string& first, const std::string& second);

}  // namespace peru::net
