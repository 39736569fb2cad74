// peru/win32/registry_value_store.cpp: typed values on registry keys; the
// hive files are found here.
#include "peru/win32/registry_value_store.h"

#include <cerrno>
#include <cstring>

#include "peru/const_array.h"
#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/win32/error_text.h"
#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

// Offers typed values on one registry key by turning them into a type number plus raw bytes and
// passing these to a CRegistryHive. The setters meet in setValue; the getters go through readFixed
// for numbers and readVariable for text and binary data. The constructor settles whether the key
// exists, and the operations consult that flag before they touch the hive. Paths are cut at
// backslashes with empty parts dropped, so "\Software\\x\" becomes Software and x, and an empty
// path means the starting key itself.
TRegistryKeyPath splitKeyPath(const std::string& path) {
    TRegistryKeyPath key;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            key.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return key;
}

// Takes an errno value such as EACCES. The noreturn mark lets callers carry on without a return
// after it, and it holds only as long as raiseWin32Error always throws.
[[noreturn]] void raiseCode(int code) {
    raiseWin32Error(static_cast<uint32_t>(code), String(SNull()), nullptr);
}

P<IConstArray> namesArray(const std::vector<std::string>& names) {
    P<CConstArray> array = newObject<CConstArray>();
    for (const std::string& name : names)
        array->add(fromUTF8Bytes(name).get());
    return array;
}

}  // namespace

ERegistryBaseKey baseKeyFromName(const String& name) {
    if (name == String("HKEY_CURRENT_USER"))
        return ERegistryBaseKey::currentUser;
    if (name == String("HKEY_LOCAL_MACHINE"))
        return ERegistryBaseKey::localMachine;
    if (name == String("HKEY_CLASSES_ROOT"))
        return ERegistryBaseKey::classesRoot;
    if (name == String("HKEY_USERS"))
        return ERegistryBaseKey::users;
    // The placeholder is filled in after localizing, so a translated text has to keep %KEY% for
    // the name to appear.
    String text = localize("peru.win32.CRegistryValueStore.unknownBaseKey",
                           "Unknown registry base key: %KEY%");
    throw CError(text.replace("%KEY%", name));
}

// Building a hive only stores its path and read-only flag; the file is first opened by an
// operation on it. The default branch serves classesRoot and users with an empty path, so reads
// find an empty tree and changes raise EACCES.
CRegistryHive hiveOf(ERegistryBaseKey base) {
    switch (base) {
    case ERegistryBaseKey::currentUser:
        return CRegistryHive(os::configHomeFolder() + "/lumivista/registry/HKCU.xml", false);
    case ERegistryBaseKey::localMachine:
        return CRegistryHive(os::programFolder() + "/HKLM.xml", true);
    default:
        return CRegistryHive(std::string(), true);
    }
}

CRegistryValueStore::CRegistryValueStore(ERegistryBaseKey base, const String& subKeyPath,
                                         int32_t flags)
    : CRegistryValueStore(hiveOf(base), splitKeyPath(toUTF8Bytes(subKeyPath)), flags) {}

CRegistryValueStore::CRegistryValueStore(const CRegistryHive& hive, TRegistryKeyPath key,
                                         int32_t flags)
    : m_hive(hive), m_key(std::move(key)) {
    // Creating goes through the hive's write path, so this flag raises EACCES on a read-only hive
    // even when the key is already there.
    if (flags & kValueStoreCreate) {
        m_hive.createKey(m_key);
        m_hasKey = true;
    } else {
        // The answer is kept for the life of the store: a key that another store makes later does
        // not bring this one to life, and it has to be opened again.
        m_hasKey = m_hive.keyExists(m_key);
    }
}

CRegistryValueStore::~CRegistryValueStore() = default;

void CRegistryValueStore::setValue(const String& name, uint32_t type, const void* data,
                                   int32_t size) {
    // Checked before the arguments, because the hive would otherwise create the missing key by
    // itself on writing.
    if (!m_hasKey)
        raiseCode(EACCES);
    // A null pointer is accepted only together with size 0, which stores an empty value.
    if (size < 0 || (size > 0 && !data))
        throw CInvalidArgError("size", "setValue", this);
    m_hive.setValue(m_key, toUTF8Bytes(name), type,
                    std::string(static_cast<const char*>(data), static_cast<size_t>(size)));
}

// Stores UTF-16 units in the machine's byte order. A null string is written as empty text, so it
// reads back as empty and not as null.
void CRegistryValueStore::setString(const String& key, const String& value) {
    String text = value->isNull() ? String(u"") : value.toUTF16();
    std::string bytes(static_cast<const char*>(text->getData()),
                      static_cast<size_t>(text->getByteLength()));
    bytes.append(2, '\0');  // the terminating zero is part of the value
    setValue(key, REG_SZ, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The four bytes are stored in memory order: on a little-endian machine 1 appears in the file as
// "01000000".
void CRegistryValueStore::setInt(const String& key, int32_t value) {
    setValue(key, REG_DWORD, &value, sizeof value);
}

void CRegistryValueStore::setInt64(const String& key, int64_t value) {
    setValue(key, REG_QWORD, &value, sizeof value);
}

// Widened to a 32-bit word, which makes the value readable through getInt as 0 or 1 as well.
void CRegistryValueStore::setBool(const String& key, bool value) {
    uint32_t word = value ? 1 : 0;
    setValue(key, REG_DWORD, &word, sizeof word);
}

// The list of registry types has none for floating point, so the eight raw bytes go in as
// REG_BINARY, and getBinary can read them too.
void CRegistryValueStore::setDouble(const String& key, double value) {
    setValue(key, REG_BINARY, &value, sizeof value);
}

void CRegistryValueStore::setBinary(const String& key, const IMemoryBlock* value) {
    if (!value)
        throw CInvalidArgError("value", "setBinary", this);
    // The cast only serves to call getData; setValue takes the bytes as const and copies them into
    // a string.
    setValue(key, REG_BINARY, const_cast<IMemoryBlock*>(value)->getData(), value->getSize());
}

void CRegistryValueStore::setBinary(const String& key, const void* data, int32_t size) {
    setValue(key, REG_BINARY, data, size);
}

// Fills `data` only when it returns true. A missing key, a missing value, another type or too few
// bytes all give false, which the getters turn into their default.
bool CRegistryValueStore::readFixed(const String& name, uint32_t type, void* data, size_t size) {
    if (!m_hasKey)
        return false;
    uint32_t storedType = 0;
    std::string bytes;
    if (!m_hive.queryValue(m_key, toUTF8Bytes(name), storedType, bytes))
        return false;
    // A larger value does not fit the caller's buffer, whatever its type.
    if (bytes.size() > size)
        raiseCode(EOVERFLOW);
    // The size check above comes first, so the two directions differ: getInt64 on a 4-byte
    // REG_DWORD ends here and yields the default, while getInt on an 8-byte REG_QWORD has already
    // raised EOVERFLOW.
    if (storedType != type || bytes.size() != size)
        return false;
    std::memcpy(data, bytes.data(), size);
    return true;
}

// `data` may be filled even when the result is false, since the hive hands over the bytes before
// the type is compared.
bool CRegistryValueStore::readVariable(const String& name, uint32_t type, std::string& data) {
    if (!m_hasKey)
        return false;
    uint32_t storedType = 0;
    return m_hive.queryValue(m_key, toUTF8Bytes(name), storedType, data) && storedType == type;
}

String CRegistryValueStore::getString(const String& key, const String& defaultValue, bool* found) {
    std::string bytes;
    // Fewer than two bytes cannot hold even the terminating unit, so such a value counts as not
    // found. REG_EXPAND_SZ does not match either.
    bool have = readVariable(key, REG_SZ, bytes) && bytes.size() >= 2;
    if (found)
        *found = have;
    if (!have)
        return defaultValue;
    // The division drops an odd last byte: 5 bytes give 2 units, and the copy below takes 4 bytes.
    // After the terminator is removed, one unit is left as the text.
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    units.pop_back();  // the terminating zero
    return String::fromUTF16(units.data(), static_cast<int>(units.size()));
}

// `found` may be null when the caller does not care. If readFixed raises, `found` is left
// unwritten.
int32_t CRegistryValueStore::getInt(const String& key, int32_t defaultValue, bool* found) {
    int32_t value = 0;
    bool have = readFixed(key, REG_DWORD, &value, sizeof value);
    if (found)
        *found = have;
    return have ? value : defaultValue;
}

int64_t CRegistryValueStore::getInt64(const String& key, int64_t defaultValue, bool* found) {
    int64_t value = 0;
    bool have = readFixed(key, REG_QWORD, &value, sizeof value);
    if (found)
        *found = have;
    return have ? value : defaultValue;
}

bool CRegistryValueStore::getBool(const String& key, bool defaultValue, bool* found) {
    uint32_t value = 0;
    bool have = readFixed(key, REG_DWORD, &value, sizeof value);
    if (found)
        *found = have;
    // Every nonzero word counts as true, not only the 1 that setBool writes.
    return have ? value != 0 : defaultValue;
}

double CRegistryValueStore::getDouble(const String& key, double defaultValue, bool* found) {
    double value = 0;
    // Takes whatever eight bytes of REG_BINARY are stored as a double; shorter data gives the
    // default, longer data raises EOVERFLOW.
    bool have = readFixed(key, REG_BINARY, &value, sizeof value);
    if (found)
        *found = have;
    return have ? value : defaultValue;
}

P<IMemoryBlock> CRegistryValueStore::getBinary(const String& key,
                                               const P<IMemoryBlock>& defaultValue, bool* found) {
    std::string bytes;
    bool have = readVariable(key, REG_BINARY, bytes);
    if (found)
        *found = have;
    if (!have)
        return defaultValue;
    // A stored value of zero bytes is still a value: the caller gets an empty block, not the
    // default, and the copy is skipped.
    P<CMemoryBlock> block = makeMemoryBlock(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(block->getData(), bytes.data(), bytes.size());
    return block;
}

P<IValueStore> CRegistryValueStore::getSubStore(const String& key, int32_t flags) {
    if (!m_hasKey)
        return nullptr;
    TRegistryKeyPath path = m_key;
    for (std::string& name : splitKeyPath(toUTF8Bytes(key)))
        path.push_back(std::move(name));
    // With kValueStoreCreate in `flags` the constructor makes the key, so the store has one;
    // without it a missing key turns into null below. An empty `key` opens a second store on this
    // same key.
    P<CRegistryValueStore> store = newObject<CRegistryValueStore>(m_hive, path, flags);
    return store->hasKey() ? store : nullptr;
}

// True for a value of whatever type, so a getter of another type may still fall back to its
// default.
bool CRegistryValueStore::hasValue(const String& key) {
    uint32_t type = 0;
    std::string bytes;
    return m_hasKey && m_hive.queryValue(m_key, toUTF8Bytes(key), type, bytes);
}

bool CRegistryValueStore::hasSubStore(const String& key) {
    if (!m_hasKey)
        return false;
    TRegistryKeyPath path = m_key;
    for (std::string& name : splitKeyPath(toUTF8Bytes(key)))
        path.push_back(std::move(name));
    // Looks at the hive as it is now. An empty `key` asks about this store's own key.
    return m_hive.keyExists(path);
}

P<IConstArray> CRegistryValueStore::getValueNames() {
    // A store without a key gives an empty array, not null.
    return namesArray(m_hasKey ? m_hive.valueNames(m_key) : std::vector<std::string>());
}

P<IConstArray> CRegistryValueStore::getSubStoreNames() {
    return namesArray(m_hasKey ? m_hive.subKeyNames(m_key) : std::vector<std::string>());
}

void CRegistryValueStore::deleteValue(const String& key) {
    if (!m_hasKey)
        raiseCode(ENOENT);
    // Only a missing value becomes ENOENT; on a read-only hive the call itself has already raised
    // EACCES, whether or not the value exists.
    if (!m_hive.deleteValue(m_key, toUTF8Bytes(key)))
        raiseCode(ENOENT);
}

void CRegistryValueStore::deleteSubStore(const String& key) {
    if (!m_hasKey)
        raiseCode(ENOENT);
    TRegistryKeyPath path = m_key;
    for (std::string& name : splitKeyPath(toUTF8Bytes(key)))
        path.push_back(std::move(name));
    // Equal sizes mean that `key` held no names, as with "" or "\". The path would then be this
    // store's own key, and deleting it would take the store's values and subkeys along.
    if (path.size() == m_key.size() || !m_hive.deleteKey(path))
        raiseCode(ENOENT);
}

void CRegistryValueStore::flush() {}

void CRegistryValueStore::reload() {}

P<CRegistryValueStore> makeRegistryValueStore(ERegistryBaseKey base, const String& subKeyPath,
                                              int32_t flags) {
    return newObject<CRegistryValueStore>(base, subKeyPath, flags);
}

P<IValueStore> createRegistryValueStore(const IURI* uri, int32_t flags) {
    // Null tells the caller that the URI is not one for the registry, whereas a registry URI with
    // an unknown base key raises.
    if (!uri || !uri->isScheme("registry"))
        return nullptr;
    String path = uri->getPath();
    std::string text = toUTF8Bytes(path);
    // The first slash parts the base key from the rest: "HKEY_CURRENT_USER/Software/x" gives the
    // base name and "Software/x". Without a slash the subkey stays empty and the store opens on
    // the base key itself.
    std::string::size_type slash = text.find('/');
    std::string baseName = slash == std::string::npos ? text : text.substr(0, slash);
    std::string subKey = slash == std::string::npos ? std::string() : text.substr(slash + 1);
    // splitKeyPath cuts at backslashes only, so "Software/x" has to become "Software\x" or it
    // would be taken as a single key name.
    for (char& c : subKey)
        if (c == '/')
            c = '\\';
    // Resolved before the store is made, so an unknown name raises without a hive file being read
    // or created.
    ERegistryBaseKey base = baseKeyFromName(fromUTF8Bytes(baseName));
    return makeRegistryValueStore(base, fromUTF8Bytes(subKey), flags);
}

}  // namespace peru::win32
