// peru/i_value_store.h: a store of named settings values and nested stores.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_const_array.h"
#include "peru/i_memory_block.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Flags of `IValueStoreFactory::createValueStore` and
/// `IValueStore::getSubStore`.
enum EValueStoreFlags : int32_t {
    kValueStoreRead = 1,
    /// Write access; a missing store is created.
    kValueStoreCreate = 2,
};

/// Named values (texts, numbers, flags, bytes) and nested stores. Each
/// implementation says which thread may use it and what it raises; a getter
/// of a missing value answers its default and stores false in `found` (when
/// given).
class PERU_EXPORT IValueStore : public virtual IBase {
public:
    virtual void setString(const String& key, const String& value) = 0;
    virtual void setInt(const String& key, int32_t value) = 0;
    virtual void setInt64(const String& key, int64_t value) = 0;
    virtual void setBool(const String& key, bool value) = 0;
    virtual void setDouble(const String& key, double value) = 0;
    virtual void setBinary(const String& key, const IMemoryBlock* value) = 0;
    virtual void setBinary(const String& key, const void* data, int32_t size) = 0;
    virtual String getString(const String& key, const String& defaultValue,
                             bool* found = nullptr) = 0;
    virtual int32_t getInt(const String& key, int32_t defaultValue, bool* found = nullptr) = 0;
    virtual int64_t getInt64(const String& key, int64_t defaultValue, bool* found = nullptr) = 0;
    virtual bool getBool(const String& key, bool defaultValue, bool* found = nullptr) = 0;
    virtual double getDouble(const String& key, double defaultValue, bool* found = nullptr) = 0;
    /// The stored bytes in a new block, or `defaultValue` when missing.
    virtual P<IMemoryBlock> getBinary(const String& key, const P<IMemoryBlock>& defaultValue,
                                      bool* found = nullptr) = 0;
    /// The nested store `key`; with `kValueStoreCreate` in `flags` it is made
    /// when missing, else a missing store gives null.
    virtual P<IValueStore> getSubStore(const String& key, int32_t flags) = 0;
    virtual bool hasValue(const String& key) = 0;
    virtual bool hasSubStore(const String& key) = 0;
    /// The value names in store order, as `IString` elements.
    virtual P<IConstArray> getValueNames() = 0;
    /// The nested stores' names in store order, as `IString` elements.
    virtual P<IConstArray> getSubStoreNames() = 0;
    virtual void deleteValue(const String& key) = 0;
    virtual void deleteSubStore(const String& key) = 0;
    /// Writes changes that are not yet on disk.
    virtual void flush() = 0;
    /// Reads the store from its source again.
    virtual void reload() = 0;
};

}  // namespace peru
