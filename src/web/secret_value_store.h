// web/secret_value_store.h: `oauth2::CSecretValueStore`, a value store whose
// values live in the desktop keyring (one secret item per value) through the
// credential-store layer in platform/secret. There is no file behind it.
#pragma once

#include <cstdint>
#include <string>

#include "peru/i_value_store.h"
#include "peru/object.h"
#include "web_export.h"

namespace oauth2 {

/// The values of one store path, each an item of the schema
/// "peru.oauth2.State" with the attributes "path" (the store path) and
/// "name" (the value name); every value is kept as text (numbers in decimal,
/// bytes in Base64). Without a reachable keyring reads answer their defaults
/// and writes are skipped with one log line per store: nothing is ever kept
/// in the clear. Made with `newObject`; any thread (each call is one keyring
/// request). Nested stores are not supported: `getSubStore` answers null.
class WEB_EXPORT CSecretValueStore : public peru::CObject, public virtual peru::IValueStore {
public:
    explicit CSecretValueStore(const peru::String& path);
    ~CSecretValueStore() override;

    void setString(const peru::String& key, const peru::String& value) override;
    void setInt(const peru::String& key, int32_t value) override;
    void setInt64(const peru::String& key, int64_t value) override;
    void setBool(const peru::String& key, bool value) override;
    void setDouble(const peru::String& key, double value) override;
    void setBinary(const peru::String& key, const peru::IMemoryBlock* value) override;
    void setBinary(const peru::String& key, const void* data, int32_t size) override;
    peru::String getString(const peru::String& key, const peru::String& defaultValue,
                           bool* found = nullptr) override;
    int32_t getInt(const peru::String& key, int32_t defaultValue, bool* found = nullptr) override;
    int64_t getInt64(const peru::String& key, int64_t defaultValue, bool* found = nullptr) override;
    bool getBool(const peru::String& key, bool defaultValue, bool* found = nullptr) override;
    double getDouble(const peru::String& key, double defaultValue, bool* found = nullptr) override;
    peru::P<peru::IMemoryBlock> getBinary(const peru::String& key,
                                          const peru::P<peru::IMemoryBlock>& defaultValue,
                                          bool* found = nullptr) override;
    peru::P<peru::IValueStore> getSubStore(const peru::String& key, int32_t flags) override;
    bool hasValue(const peru::String& key) override;
    bool hasSubStore(const peru::String& key) override;
    peru::P<peru::IConstArray> getValueNames() override;
    peru::P<peru::IConstArray> getSubStoreNames() override;
    void deleteValue(const peru::String& key) override;
    void deleteSubStore(const peru::String& key) override;
    void flush() override {}
    void reload() override {}

    /// The keyring schema of the items.
    static const char* const kSchema;

private:
    /// The stored text of `key`; false when there is none or no keyring.
    bool readText(const peru::String& key, std::string& text);
    void writeText(const peru::String& key, const std::string& text);
    void reportFailure(int code);

    std::string m_path;
    bool m_reportedFailure = false;
};

}  // namespace oauth2
