// med/shell/registry_key.cpp: snapshot reads and batched writes of one key.
#include "med/shell/registry_key.h"

#include <cstring>
#include <strings.h>

#include <wx/tokenzr.h>

#include "peru/win32/registry_value_store.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

std::string utf8Of(const wxString& text) {
    return std::string(text.utf8_str().data());
}

peru::win32::TRegistryKeyPath keyPathOf(const wxString& path) {
    peru::win32::TRegistryKeyPath names;
    wxStringTokenizer parts(path, "\\/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
        names.push_back(utf8Of(parts.GetNextToken()));
    return names;
}

bool sameRegistryName(const std::string& first, const std::string& second) {
    return strcasecmp(first.c_str(), second.c_str()) == 0;
}

}  // namespace

CRegistryKey::CRegistryKey(peru::win32::CRegistryHive hive, const wxString& path)
    : m_hive(std::move(hive)), m_path(keyPathOf(path)) {}

CRegistryKey CRegistryKey::open(const wxString& fullName) {
    wxString rest;
    wxString base = fullName.BeforeFirst('\\', &rest);
    return CRegistryKey(
        peru::win32::hiveOf(peru::win32::baseKeyFromName(wxutil::fromWxString(base))), rest);
}

void CRegistryKey::ensureLoaded() {
    if (!m_loaded)
        reload();
}

void CRegistryKey::reload() {
    m_exists = m_hive.readValues(m_path, m_values, m_hasSubKeys);
    m_loaded = true;
}

const peru::win32::SRegistryValue* CRegistryKey::find(const wxString& name) {
    ensureLoaded();
    std::string wanted = utf8Of(name);
    for (const peru::win32::SRegistryValue& value : m_values) {
        if (sameRegistryName(value.name, wanted))
            return &value;
    }
    return nullptr;
}

bool CRegistryKey::exists() {
    ensureLoaded();
    return m_exists;
}

bool CRegistryKey::isEmpty() {
    ensureLoaded();
    return m_values.empty() && !m_hasSubKeys;
}

bool CRegistryKey::hasValue(const wxString& name) {
    return find(name) != nullptr;
}

bool CRegistryKey::queryValue(const wxString& name, wxString& text) {
    const peru::win32::SRegistryValue* value = find(name);
    if (!value || (value->type != peru::win32::REG_SZ && value->type != peru::win32::REG_EXPAND_SZ))
        return false;
    // Stored texts may end with their terminator.
    std::string data = value->data;
    while (!data.empty() && data.back() == '\0')
        data.pop_back();
    text = wxString::FromUTF8(data.data(), data.size());
    return true;
}

bool CRegistryKey::queryValue(const wxString& name, long& number) {
    const peru::win32::SRegistryValue* value = find(name);
    if (!value || value->type != peru::win32::REG_DWORD || value->data.size() != 4)
        return false;
    uint32_t bits;
    std::memcpy(&bits, value->data.data(), 4);
    number = static_cast<int32_t>(bits);
    return true;
}

std::vector<wxString> CRegistryKey::getValueNames() {
    ensureLoaded();
    std::vector<wxString> names;
    for (const peru::win32::SRegistryValue& value : m_values)
        names.push_back(wxString::FromUTF8(value.name.c_str()));
    return names;
}

void CRegistryKey::setValue(const wxString& name, const wxString& text) {
    m_pendingValues.push_back({utf8Of(name), peru::win32::REG_SZ, utf8Of(text)});
}

void CRegistryKey::setValue(const wxString& name, long number) {
    uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(number));
    m_pendingValues.push_back(
        {utf8Of(name), peru::win32::REG_DWORD, std::string(reinterpret_cast<char*>(&bits), 4)});
}

void CRegistryKey::deleteValue(const wxString& name) {
    m_pendingRemovals.push_back(utf8Of(name));
}

void CRegistryKey::commit() {
    if (m_pendingValues.empty() && m_pendingRemovals.empty())
        return;
    m_hive.changeValues(m_path, m_pendingValues, m_pendingRemovals);
    m_pendingValues.clear();
    m_pendingRemovals.clear();
    reload();
}

void CRegistryKey::create() {
    m_hive.createKey(m_path);
    reload();
}

}  // namespace med
