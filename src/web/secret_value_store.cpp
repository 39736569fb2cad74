// web/secret_value_store.cpp
#include "web/secret_value_store.h"

#include <charconv>
#include <system_error>

#include "lumi_secret.h"
#include "peru/base64.h"
#include "peru/const_array.h"
#include "peru/log_manager.h"
#include "peru/memory_block.h"
#include "peru/win32/utf8_text.h"

namespace oauth2 {

namespace {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Keeps each value as text in one keyring item, found by the store path and the value name.
// Setters turn their value into text for writeText; getters fetch it with readText and turn it
// back, answering the caller's default when there is no item. This struct builds the attribute
// pair for each request about a single value. Keyring errors are not passed to the caller: they
// end in reportFailure, and the caller sees a default or a write that had no effect.
struct SSecretAttributes {
    // The entries of items point into these two strings, so the object has to outlive the request
    // that uses it. Each caller keeps it as a local until its keyring call returns.
    std::string path;
    std::string name;
    lumi_secret_attribute items[2];

    SSecretAttributes(const std::string& storePath, const peru::String& key)
        : path(storePath), name(toUTF8Bytes(key)) {
        items[0] = {"path", path.c_str()};
        items[1] = {"name", name.c_str()};
    }
};

// Callback of the search in getValueNames, which passes its result array as user. Only the "name"
// attribute is added, so the "path" attribute does not show up as a value name.
void collectValueName(const lumi_secret_attribute* attributes, int count, const char*, void* user) {
    for (int i = 0; i < count; ++i) {
        if (std::string(attributes[i].name) == "name")
            static_cast<peru::CConstArray*>(user)->add(
                fromUTF8Bytes(attributes[i].value).get());
    }
}

// Accepts text only when the number uses all of it. For an int32_t, "42" gives 42, "42x" fails
// because parsing stops at the x, and "99999999999" fails as out of range.
template <class T>
bool parseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

}  // namespace

// Passed with every request, so stored items are looked up under the same schema they were written
// with.
const char* const CSecretValueStore::kSchema = "peru.oauth2.State";

CSecretValueStore::CSecretValueStore(const peru::String& path) : m_path(toUTF8Bytes(path)) {}

CSecretValueStore::~CSecretValueStore() = default;

void CSecretValueStore::reportFailure(int code) {
    // Later failures stay silent even when their code differs, because the flag is never reset.
    if (m_reportedFailure)
        return;
    m_reportedFailure = true;
    // The path and the names are not secret; the values never reach the log.
    peru::logError("oauth2", fromUTF8Bytes("sign-in state is not kept (" + m_path +
                                           "): " + lumi_secret_strerror(code)));
}

// Leaves text untouched when it returns false.
bool CSecretValueStore::readText(const peru::String& key, std::string& text) {
    SSecretAttributes attributes(m_path, key);
    char* secret = nullptr;
    int code = lumi_secret_lookup(kSchema, attributes.items, 2, &secret);
    // A missing item is the normal state before the first write, so it is not reported and does
    // not use up the single log line.
    if (code == LUMI_SECRET_E_NOT_FOUND)
        return false;
    if (code != LUMI_SECRET_OK) {
        reportFailure(code);
        return false;
    }
    // The null check matters because a std::string must not be built from a null pointer. An item
    // with empty text still counts as found.
    text = secret ? secret : "";
    // The text has been copied by now, so the library's buffer can be released.
    lumi_secret_free(secret);
    return true;
}

void CSecretValueStore::writeText(const peru::String& key, const std::string& text) {
    SSecretAttributes attributes(m_path, key);
    // The label holds the value name and the path, but not the value.
    const std::string label = "Lumivista sign-in " + attributes.name + " (" + m_path + ")";
    int code = lumi_secret_store(kSchema, attributes.items, 2, label.c_str(), text.c_str());
    if (code != LUMI_SECRET_OK)
        reportFailure(code);
}

void CSecretValueStore::setString(const peru::String& key, const peru::String& value) {
    writeText(key, toUTF8Bytes(value));
}

void CSecretValueStore::setInt(const peru::String& key, int32_t value) {
    writeText(key, std::to_string(value));
}

void CSecretValueStore::setInt64(const peru::String& key, int64_t value) {
    writeText(key, std::to_string(value));
}

void CSecretValueStore::setBool(const peru::String& key, bool value) {
    // getBool accepts exactly these two texts.
    writeText(key, value ? "1" : "0");
}

void CSecretValueStore::setDouble(const peru::String& key, double value) {
    char text[32];
    // Writes the shortest text that reads back as the same double, whatever the locale: 0.1
    // becomes "0.1". The longest result has 24 characters, so it fits. No terminator is written,
    // hence the end pointer below.
    auto result = std::to_chars(text, text + sizeof text, value);
    writeText(key, std::string(text, result.ptr));
}

void CSecretValueStore::setBinary(const peru::String& key, const peru::IMemoryBlock* value) {
    // A null block is stored as zero bytes; it does not delete the value.
    setBinary(key, value ? value->getData() : nullptr, value ? value->getSize() : 0);
}

void CSecretValueStore::setBinary(const peru::String& key, const void* data, int32_t size) {
    // Base64 is needed because the keyring call takes a zero-terminated string, which raw bytes
    // could cut short.
    writeText(key, toUTF8Bytes(peru::encodeBase64(data, size)));
}

peru::String CSecretValueStore::getString(const peru::String& key,
                                          const peru::String& defaultValue, bool* found) {
    std::string text;
    bool have = readText(key, text);
    if (found)
        *found = have;
    return have ? fromUTF8Bytes(text) : defaultValue;
}

namespace {

/// A stored number that does not parse counts as missing.
template <class T>
T readNumber(bool have, const std::string& text, T defaultValue, bool* found) {
    T value{};
    // For example, "3000000000" is too large for getInt, which then answers the default with found
    // set to false, while getInt64 reads it.
    bool ok = have && parseWhole(text, value);
    if (found)
        *found = ok;
    return ok ? value : defaultValue;
}

}  // namespace

// The type of a value is not stored with it: 42 written by setInt also reads as 42 through
// getInt64 or getDouble, and as "42" through getString.
int32_t CSecretValueStore::getInt(const peru::String& key, int32_t defaultValue, bool* found) {
    std::string text;
    bool have = readText(key, text);
    return readNumber(have, text, defaultValue, found);
}

int64_t CSecretValueStore::getInt64(const peru::String& key, int64_t defaultValue, bool* found) {
    std::string text;
    bool have = readText(key, text);
    return readNumber(have, text, defaultValue, found);
}

bool CSecretValueStore::getBool(const peru::String& key, bool defaultValue, bool* found) {
    std::string text;
    // Any other text, such as "true", counts as missing.
    bool have = readText(key, text) && (text == "0" || text == "1");
    if (found)
        *found = have;
    return have ? text == "1" : defaultValue;
}

double CSecretValueStore::getDouble(const peru::String& key, double defaultValue, bool* found) {
    std::string text;
    bool have = readText(key, text);
    return readNumber(have, text, defaultValue, found);
}

peru::P<peru::IMemoryBlock> CSecretValueStore::getBinary(
    const peru::String& key, const peru::P<peru::IMemoryBlock>& defaultValue, bool* found) {
    std::string text;
    bool have = readText(key, text);
    // Set before decoding, so it tells whether the item exists.
    if (found)
        *found = have;
    if (!have)
        return defaultValue;
    return peru::decodeBase64(text.data(), static_cast<int32_t>(text.size()));
}

peru::P<peru::IValueStore> CSecretValueStore::getSubStore(const peru::String&, int32_t) {
    return nullptr;
}

// Fetches the value itself, so it costs a full lookup; a keyring failure also answers false.
bool CSecretValueStore::hasValue(const peru::String& key) {
    std::string text;
    return readText(key, text);
}

bool CSecretValueStore::hasSubStore(const peru::String&) { return false; }

peru::P<peru::IConstArray> CSecretValueStore::getValueNames() {
    peru::P<peru::CConstArray> names = peru::newObject<peru::CConstArray>();
    // Searching by the path alone matches the items of this store under any name.
    const lumi_secret_attribute byPath[] = {{"path", m_path.c_str()}};
    int code = lumi_secret_search(kSchema, byPath, 1, &collectValueName, names.get());
    if (code != LUMI_SECRET_OK)
        reportFailure(code);
    // After a failure the array is still returned, with whatever names were collected.
    return names;
}

peru::P<peru::IConstArray> CSecretValueStore::getSubStoreNames() {
    return peru::newObject<peru::CConstArray>();
}

void CSecretValueStore::deleteValue(const peru::String& key) {
    // The path is part of the request, so a value of the same name under another store path is not
    // meant.
    SSecretAttributes attributes(m_path, key);
    int code = lumi_secret_clear(kSchema, attributes.items, 2);
    if (code != LUMI_SECRET_OK)
        reportFailure(code);
}

void CSecretValueStore::deleteSubStore(const peru::String&) {}

}  // namespace oauth2
