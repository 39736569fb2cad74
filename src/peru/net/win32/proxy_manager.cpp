// peru/net/win32/proxy_manager.cpp: server and bypass lists and the wildcard
// match.
#include "peru/net/win32/proxy_manager.h"

#include <cctype>

#include "peru/net/win32/os/proxy_sources.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::net::win32 {

namespace {

/// The entries of a ";"-separated list; runs of ";" give no empty entries.
std::vector<std::string> entriesOf(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

/// The decimal port at the start of `text` (an optional sign, then digits);
/// 0 when there are no digits or the value does not fit.
int32_t portOf(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    const size_t first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > 0x7FFFFFFF)
            return 0;
        ++i;
    }
    if (i == first)
        return 0;
    return int32_t(negative ? -value : value);
}

char lowerOf(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

CProxyManager::CProxyManager() = default;

CProxyManager::~CProxyManager() = default;

P<IURI> CProxyManager::getProxy(const String& protocol, const String& host) {
    std::string proxyHost;
    int32_t port = 0;
    std::vector<std::string> bypass;
    if (!readProxySettings(protocol, proxyHost, port, bypass))
        return nullptr;
    if (!proxyHost.empty() && isBypassed(peru::win32::toUTF8Bytes(host), bypass))
        proxyHost.clear();
    if (proxyHost.empty())
        return nullptr;
    const String portText = port > 0 ? String::fromInt(port) : String(SNull());
    return newObject<CURI>(String("tcp"), String(SNull()), peru::win32::fromUTF8Bytes(proxyHost),
                           portText, String(SNull()), String(SNull()), String(SNull()));
}

bool CProxyManager::readProxySettings(const String& protocol, std::string& host, int32_t& port,
                                      std::vector<std::string>& bypass) {
    host.clear();
    port = 0;
    bypass.clear();
    const os::SProxyConfiguration configuration = os::readProxyConfiguration();
    if (configuration.useProxy)
        parseProxySettings(configuration.serverList, configuration.bypassList,
                           peru::win32::toUTF8Bytes(protocol), host, port, bypass);
    return true;
}

void CProxyManager::parseProxySettings(const std::string& serverList, const std::string& bypassList,
                                       const std::string& protocol, std::string& host,
                                       int32_t& port, std::vector<std::string>& bypass) {
    host.clear();
    port = 0;
    for (const std::string& entry : entriesOf(serverList)) {
        const size_t equals = entry.find('=');
        const std::string entryProtocol =
            equals == std::string::npos ? "" : entry.substr(0, equals);
        const std::string server = equals == std::string::npos ? entry : entry.substr(equals + 1);
        if (!entryProtocol.empty() && entryProtocol != protocol)
            continue;
        const size_t colon = server.find(':');
        host = server.substr(0, colon);
        port = colon == std::string::npos ? 0 : portOf(server.substr(colon + 1));
        // An entry for the protocol ends the walk; a generic one may still
        // be replaced by a later entry.
        if (!entryProtocol.empty())
            break;
    }
    bypass = entriesOf(bypassList);
}

bool CProxyManager::isBypassed(const std::string& host, const std::vector<std::string>& bypass) {
    for (const std::string& entry : bypass) {
        if (entry == "<local>") {
            if (host.find('.') == std::string::npos)
                return true;
        } else if (matchesWildcard(host, entry)) {
            return true;
        }
    }
    return false;
}

bool CProxyManager::matchesWildcard(const std::string& text, const std::string& pattern) {
    // Greedy with one back-track point, the last "*": moving an earlier "*"
    // cannot help once a later one has matched, because the later one can
    // take whatever the earlier would have.
    size_t t = 0, p = 0;
    size_t starPattern = std::string::npos, starText = 0;
    const size_t textEnd = text.size(), patternEnd = pattern.size();
    for (;;) {
        if (p < patternEnd && pattern[p] == '*') {
            if (p + 1 == patternEnd)
                return true;
            if (t == textEnd)
                return false;
            starPattern = p++;
            starText = t;
            continue;
        }
        if (p == patternEnd) {
            if (t == textEnd)
                return true;
        } else if (t < textEnd && (pattern[p] == '?' || lowerOf(text[t]) == lowerOf(pattern[p]))) {
            ++t;
            ++p;
            continue;
        }
        if (starPattern == std::string::npos)
            return false;
        // The rest after the "*" is tried against non-empty rests of the
        // text only.
        if (++starText >= textEnd)
            return false;
        t = starText;
        p = starPattern + 1;
    }
}

bool CProxyManager::matchesWildcardRecursively(const char* text, const char* pattern) {
    while (*pattern != '*') {
        if (!*pattern)
            return !*text;
        if (*text && (lowerOf(*text) == lowerOf(*pattern) || *pattern == '?')) {
            ++text;
            ++pattern;
        } else {
            return false;
        }
    }
    if (!pattern[1])
        return true;
    if (!*text)
        return false;
    for (; *text; ++text) {
        if (matchesWildcardRecursively(text, pattern + 1))
            return true;
    }
    return false;
}

}  // namespace peru::net::win32
