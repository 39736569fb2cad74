// med/shell/registry_key.h: one key of the emulated registry as the settings and
// the player tool use it (the toolkit has no registry key class on GTK).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/string.h>

#include "peru/win32/registry_hive.h"
#include "med_export.h"

namespace med {

/// A key of one hive, named by its path below the base key
/// ("Software\Tolmerra\Tolmerra Lumivista 3"). Queries answer from a
/// snapshot of the key's values read in one pass (`exists` and `isEmpty`
/// read it too); `reload` reads it again. Writes are collected and reach the
/// hive together in one atomic replace at `commit`. Names compare ignoring
/// ASCII case. Held by value; confined to its creating thread. Hive failures
/// raise what `peru::win32::CRegistryHive` raises (`peru::CParseError` for a
/// hive file that is not one, `peru::CError` otherwise).
class MED_EXPORT CRegistryKey {
public:
    CRegistryKey(peru::win32::CRegistryHive hive, const wxString& path);
    /// The key of a full name that starts with a base key
    /// ("HKEY_LOCAL_MACHINE\Software\..."), in that base key's hive.
    static CRegistryKey open(const wxString& fullName);

    bool exists();
    /// No values and no subkeys (a missing key counts as empty).
    bool isEmpty();
    bool hasValue(const wxString& name);
    /// Text of a text value (UTF-8 in the hive); false when missing or of
    /// another type. The empty name is the key's default value.
    bool queryValue(const wxString& name, wxString& text);
    /// A DWORD value as signed 32 bits (a DWORD written from -1 reads -1).
    bool queryValue(const wxString& name, long& number);
    std::vector<wxString> getValueNames();

    void setValue(const wxString& name, const wxString& text);
    void setValue(const wxString& name, long number);
    void deleteValue(const wxString& name);
    /// Writes what was set and deleted since the last commit (making the
    /// key); nothing happens without changes. The snapshot is read again.
    void commit();
    /// Makes the key (and its parents) at once.
    void create();
    void reload();

private:
    const peru::win32::SRegistryValue* find(const wxString& name);
    void ensureLoaded();

    peru::win32::CRegistryHive m_hive;
    peru::win32::TRegistryKeyPath m_path;
    bool m_loaded = false;
    bool m_exists = false;
    bool m_hasSubKeys = false;
    std::vector<peru::win32::SRegistryValue> m_values;
    std::vector<peru::win32::SRegistryValue> m_pendingValues;
    std::vector<std::string> m_pendingRemovals;
};

}  // namespace med
