// peru/win32/registry_value_store.h: a value store on one registry key, and
// the base keys. The registry is a set of XML hive files (registry_hive.h):
// HKEY_CURRENT_USER in the user's configuration folder, HKEY_LOCAL_MACHINE a
// read-only defaults file beside the program, HKEY_CLASSES_ROOT and
// HKEY_USERS empty and read-only.
#pragma once

#include <cstdint>
#include <string>

#include "peru/i_uri.h"
#include "peru/i_value_store.h"
#include "peru/object.h"
#include "peru/win32/registry_hive.h"

namespace peru::win32 {

/// Registry value types as the stores write them.
enum ERegistryType : uint32_t {
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_QWORD = 11,
};

/// The base keys a registry URI may name.
enum class ERegistryBaseKey { classesRoot, currentUser, localMachine, users };

/// The base key named exactly (case-sensitive) "HKEY_CURRENT_USER",
/// "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT" or "HKEY_USERS"; any other name
/// raises `CError` "Unknown registry base key: <name>".
PERU_EXPORT ERegistryBaseKey baseKeyFromName(const String& name);

/// The hive file of a base key.
PERU_EXPORT CRegistryHive hiveOf(ERegistryBaseKey base);

/// One registry key: values of the store are the key's values, nested stores
/// its subkeys. Nothing is cached: every operation reads or writes the hive
/// at once, so two stores on one key (in one process or two) see each
/// other's writes. Made by `makeRegistryValueStore` or the factory; any
/// thread. A store whose key did not exist when it was opened without
/// create access answers defaults, false and empty lists, and raises on
/// every change. Raises `CError` with the system's text (EACCES for writes
/// without a key or to a read-only hive, EOVERFLOW for a fixed-size read of
/// a larger value), `CFileNotFoundError` without URI for deleting what is
/// missing.
class PERU_EXPORT CRegistryValueStore : public CObject, public virtual IValueStore {
public:
    /// Opens `subKeyPath` ("\"-separated) below `base` with `flags`
    /// (`EValueStoreFlags`; with `kValueStoreCreate` the key and its missing
    /// parents are made).
    CRegistryValueStore(ERegistryBaseKey base, const String& subKeyPath, int32_t flags);
    CRegistryValueStore(const CRegistryHive& hive, TRegistryKeyPath key, int32_t flags);
    ~CRegistryValueStore() override;

    /// Writes one value of `type`.
    void setValue(const String& name, uint32_t type, const void* data, int32_t size);

    void setString(const String& key, const String& value) override;
    void setInt(const String& key, int32_t value) override;
    void setInt64(const String& key, int64_t value) override;
    void setBool(const String& key, bool value) override;
    void setDouble(const String& key, double value) override;
    void setBinary(const String& key, const IMemoryBlock* value) override;
    void setBinary(const String& key, const void* data, int32_t size) override;
    String getString(const String& key, const String& defaultValue, bool* found) override;
    int32_t getInt(const String& key, int32_t defaultValue, bool* found) override;
    int64_t getInt64(const String& key, int64_t defaultValue, bool* found) override;
    bool getBool(const String& key, bool defaultValue, bool* found) override;
    double getDouble(const String& key, double defaultValue, bool* found) override;
    P<IMemoryBlock> getBinary(const String& key, const P<IMemoryBlock>& defaultValue,
                              bool* found) override;
    P<IValueStore> getSubStore(const String& key, int32_t flags) override;
    bool hasValue(const String& key) override;
    bool hasSubStore(const String& key) override;
    P<IConstArray> getValueNames() override;
    P<IConstArray> getSubStoreNames() override;
    void deleteValue(const String& key) override;
    void deleteSubStore(const String& key) override;
    /// Nothing: every write has reached the hive already.
    void flush() override;
    /// Nothing: every read goes to the hive.
    void reload() override;

    bool hasKey() const { return m_hasKey; }

private:
    /// Reads a value of exactly `size` bytes and `type`.
    bool readFixed(const String& name, uint32_t type, void* data, size_t size);
    bool readVariable(const String& name, uint32_t type, std::string& data);

    CRegistryHive m_hive;
    TRegistryKeyPath m_key;
    bool m_hasKey = false;
};

/// A new store on `subKeyPath` below `base`.
PERU_EXPORT P<CRegistryValueStore> makeRegistryValueStore(ERegistryBaseKey base,
                                                          const String& subKeyPath, int32_t flags);

/// The store of a "registry" URI ("registry:HKEY_CURRENT_USER/Software/x"),
/// null for other schemes; raises for an unknown base key.
PERU_EXPORT P<IValueStore> createRegistryValueStore(const IURI* uri, int32_t flags);

}  // namespace peru::win32
