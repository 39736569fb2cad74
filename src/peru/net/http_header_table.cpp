// peru/net/http_header_table.cpp: the ordered header table.
#include "peru/net/http_header_table.h"

#include <algorithm>
#include <cctype>

namespace peru::net {

bool equalsIgnoringASCIICase(const std::string& first, const std::string& second) {
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::vector<std::pair<std::string, std::string>>::iterator
CHTTPHeaderTable::lookUp(const std::string& name) {
    return std::find_if(m_entries.begin(), m_entries.end(), [&name](const auto& entry) {
        return equalsIgnoringASCIICase(entry.first, name);
    });
}

void CHTTPHeaderTable::set(const std::string& name, const std::string& value) {
    auto found = lookUp(name);
    if (found != m_entries.end())
        found->second = value;
    else
        m_entries.emplace_back(name, value);
}

void CHTTPHeaderTable::join(const std::string& name, const std::string& value) {
    auto found = lookUp(name);
    if (found != m_entries.end())
        found->second += "," + value;
    else
        m_entries.emplace_back(name, value);
}

bool CHTTPHeaderTable::remove(const std::string& name) {
    auto found = lookUp(name);
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

const std::string* CHTTPHeaderTable::find(const std::string& name) const {
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&name](const auto& entry) {
        return equalsIgnoringASCIICase(entry.first, name);
    });
    return found == m_entries.end() ? nullptr : &found->second;
}

}  // namespace peru::net
