// platform/zunet/library.cpp: product data, link addresses, menus, channel
// switches in the registry and problem reports.
#include "platform/zunet/library.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "peru/win32/registry_value_store.h"

namespace zunet {

namespace {

constexpr const char* kDataFile = "zunet.xml";

std::string percentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::strchr("-._~", c)) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string channelValueName(const SChannel& channel) { return "channel." + channel.id; }

}  // namespace

peru::win32::TRegistryKeyPath splitRegistryKey(const std::string& key) {
    peru::win32::TRegistryKeyPath names;
    std::string name;
    for (char c : key + "\\") {
        if (c == '\\' || c == '/') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    return names;
}

void CLibrary::setBaseFolder(const std::string& folder) {
    m_baseFolder = folder;
    m_data = readDataFile(folder + "/" + kDataFile);
}

void CLibrary::setUserKey(peru::win32::CRegistryHive hive, const std::string& key) {
    m_userHive = std::make_unique<peru::win32::CRegistryHive>(std::move(hive));
    m_userKey = splitRegistryKey(key);
}

std::string CLibrary::makeLinkTargetUrl(const std::string& key, const std::string& productId,
                                        const std::string& version, const std::string& edition,
                                        const std::string& language,
                                        const std::string& extra) const {
    std::string url = m_product.linkTemplate;
    if (url.empty())
        return url;
    replaceAll(url, "{key}", percentEncoded(key));
    replaceAll(url, "{product}", percentEncoded(productId));
    replaceAll(url, "{version}", percentEncoded(version));
    replaceAll(url, "{edition}", percentEncoded(edition));
    replaceAll(url, "{language}", percentEncoded(language));
    replaceAll(url, "{extra}", percentEncoded(extra));
    return url;
}

std::string CLibrary::displayVersion(const std::string& version) const {
    return m_product.displayVersion.empty() ? version : m_product.displayVersion;
}

const SMenuItem* CLibrary::menuItem(int32_t menu, int32_t index) const {
    if (menu < 0 || menu >= kMenuCount || index < 0 ||
        size_t(index) >= m_data.menus[size_t(menu)].size())
        return nullptr;
    return &m_data.menus[size_t(menu)][size_t(index)];
}

const SMenuItem* CLibrary::menuItemById(int32_t id) const {
    for (const auto& menu : m_data.menus)
        for (const SMenuItem& item : menu)
            if (item.id == id)
                return &item;
    return nullptr;
}

std::string CLibrary::menuImagePath(const SMenuItem& item) const {
    const std::string& name = item.image;
    if (name.empty() || name[0] == '/' || m_baseFolder.empty())
        return std::string();
    for (const std::string& part : splitRegistryKey(name))  // "\" and "/" both separate
        if (part == "..")
            return std::string();
    return m_baseFolder + "/" + name;
}

const SChannel* CLibrary::channel(const std::string& id) const {
    for (const SChannel& channel : m_data.channels)
        if (channel.id == id)
            return &channel;
    return nullptr;
}

bool CLibrary::isChannelEnabled(const SChannel& channel) const {
    uint32_t type = 0;
    std::string data;
    if (m_userHive && m_userHive->queryValue(m_userKey, channelValueName(channel), type, data) &&
        type == peru::win32::REG_DWORD && data.size() == 4) {
        uint32_t value = 0;
        std::memcpy(&value, data.data(), 4);
        return value != 0;
    }
    return channel.enabledByDefault;
}

void CLibrary::enableChannel(const SChannel& channel, bool on) {
    if (!m_userHive)
        throw std::runtime_error("no user registry key");
    const uint32_t value = on ? 1 : 0;
    m_userHive->setValue(m_userKey, channelValueName(channel), peru::win32::REG_DWORD,
                         std::string(reinterpret_cast<const char*>(&value), 4));
}

std::string CLibrary::sendReport() {
    std::vector<std::string> files;
    files.swap(m_reportFiles);
    m_lastReport = writeProblemReport(defaultOutboxFolder(), m_header, files);
    return m_lastReport;
}

}  // namespace zunet
