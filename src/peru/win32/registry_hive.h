// peru/win32/registry_hive.h: one registry tree (a base key) kept in an XML
// file. Keys are nested "key" elements, values "value" elements carrying
// their registry type and their bytes in hexadecimal, so no value changes
// type on the way through the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32 {

/// A key below the base key: its names from the top, UTF-8.
using TRegistryKeyPath = std::vector<std::string>;

/// One value as the hive keeps it: its registry type and its bytes.
struct SRegistryValue {
    std::string name;
    uint32_t type = 0;
    std::string data;
};

/// Every call reads the file again, so stores in other processes see each
/// other's writes at once; changes are written under an advisory lock on a
/// lock file beside the hive (read, change, atomic replace), so that editor
/// and worker may write the same hive. Names compare ignoring ASCII case, as
/// registry names do. Held by value; any thread. Raises `CError` with the
/// system's text of EACCES when a read-only hive is changed, `CParseError`
/// for a hive file that cannot be read, `CError` for file failures.
class PERU_EXPORT CRegistryHive {
public:
    /// `path` empty: an empty tree (only with `readOnly`).
    CRegistryHive(std::string path, bool readOnly);

    bool keyExists(const TRegistryKeyPath& key) const;
    /// Makes the key and its missing parents.
    void createKey(const TRegistryKeyPath& key);
    /// False when the key or value is missing.
    bool queryValue(const TRegistryKeyPath& key, const std::string& name, uint32_t& type,
                    std::string& data) const;
    /// Sets the value, making its key when missing.
    void setValue(const TRegistryKeyPath& key, const std::string& name, uint32_t type,
                  const std::string& data);
    /// False when the key or value is missing.
    bool deleteValue(const TRegistryKeyPath& key, const std::string& name);
    /// Removes the key with everything below it; false when it is missing.
    bool deleteKey(const TRegistryKeyPath& key);
    std::vector<std::string> valueNames(const TRegistryKeyPath& key) const;
    /// Every value of the key, in file order, from one reading of the file;
    /// false when the key is missing. `hasSubKeys` tells whether it has any.
    bool readValues(const TRegistryKeyPath& key, std::vector<SRegistryValue>& values,
                    bool& hasSubKeys) const;
    /// Sets `values` and deletes the values named in `removed` in one change
    /// under the lock (one atomic replace), making the key when missing.
    void changeValues(const TRegistryKeyPath& key, const std::vector<SRegistryValue>& values,
                      const std::vector<std::string>& removed);
    std::vector<std::string> subKeyNames(const TRegistryKeyPath& key) const;

    const std::string& getPath() const { return m_path; }
    bool isReadOnly() const { return m_readOnly; }

private:
    std::string m_path;
    bool m_readOnly;
};

}  // namespace peru::win32
