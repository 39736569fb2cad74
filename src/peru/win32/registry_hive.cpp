// peru/win32/registry_hive.cpp: registry trees in XML files through TinyXML.
#include "peru/win32/registry_hive.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <strings.h>

#include <tinyxml.h>

#include "peru/guarded_xml.h"
#include "peru/hex_text.h"
#include "peru/string.h"
#include "peru/win32/error_text.h"
#include "peru/win32/os/file_lock.h"
#include "peru/win32/os/whole_file.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

// Keeps a registry tree as nested XML elements and serves each query or change from a freshly
// parsed TinyXML document. Queries call load, then walk down with findKey and findChild. Changes
// go through modify, which takes the lock, loads the tree, hands its root element to a lambda and
// saves when the lambda answers true. Value bytes cross the file as text by way of toHex and
// fromHex. The document owns every element, so element pointers must not be kept beyond the call
// that loaded it.
const char kRootName[] = "registry";
const char kKeyName[] = "key";
const char kValueName[] = "value";

// Writes two digits per byte, high half first: 0xE9 gives 14 and 9, so "E9". The loop variable is
// unsigned because a negative char would index before the digit table.
std::string toHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

// Reverses toHex. Text of odd length is refused before `bytes` is touched, but a bad digit later
// on leaves the bytes decoded so far, so `bytes` counts only when the result is true. Empty text
// is valid and gives an empty value.
bool fromHex(const char* text, std::string& bytes) {
    size_t length = std::strlen(text);
    if (length % 2)
        return false;
    bytes.clear();
    for (size_t i = 0; i < length; i += 2) {
        int high = hexDigitValue(text[i]), low = hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

/// The first child element of `kind` whose "name" is `name` (ignoring ASCII
/// case).
TiXmlElement* findChild(TiXmlElement* parent, const char* kind, const std::string& name) {
    for (TiXmlElement* e = parent->FirstChildElement(kind); e; e = e->NextSiblingElement(kind)) {
        // An element without a name attribute matches nothing and is stepped over.
        const char* own = e->Attribute("name");
        if (own && ::strcasecmp(own, name.c_str()) == 0)
            return e;
    }
    return nullptr;
}

// Walks one path name per level from `top`; an empty path answers `top` itself. Without `create`
// the first missing level ends the walk with null. With it, missing levels are added on the way,
// so the result is not null, and the caller has to save the tree.
TiXmlElement* findKey(TiXmlElement* top, const TRegistryKeyPath& key, bool create) {
    TiXmlElement* current = top;
    for (const std::string& name : key) {
        TiXmlElement* child = findChild(current, kKeyName, name);
        if (!child) {
            if (!create)
                return nullptr;
            // The unique_ptr owns the element until the name is set; LinkEndChild then takes it
            // over, and the tree frees it.
            auto made = std::make_unique<TiXmlElement>(kKeyName);
            made->SetAttribute("name", name.c_str());
            child = current->LinkEndChild(made.release())->ToElement();
        }
        current = child;
    }
    return current;
}

/// The hive's document: read from the file, or an empty tree when the file
/// does not exist.
std::unique_ptr<TiXmlDocument> load(const std::string& path) {
    auto document = std::make_unique<TiXmlDocument>(path.c_str());
    std::string bytes;
    // An empty path never reaches the disk and falls through to the empty tree below.
    if (!path.empty() && os::readWholeFile(path, bytes)) {
        int row = 0;
        bool parsed = parseXmlGuarded(*document, bytes, TIXML_ENCODING_UTF8, row);
        TiXmlElement* top = parsed ? document->FirstChildElement() : nullptr;
        // A document that parses but has no root element, or one of another name, is refused like
        // a syntax error. The reported row is then the root's, or 0 when there is none.
        if (!parsed || !top || top->ValueStr() != kRootName) {
            if (parsed)
                row = top ? top->Row() : 0;
            raiseXmlParseError(fromUTF8Bytes(path), row);
        }
        return document;
    }
    // The empty tree still gets its root element, because callers use FirstChildElement() without
    // a null check.
    document->LinkEndChild(new TiXmlElement(kRootName));
    return document;
}

void save(const std::string& path, TiXmlDocument& document) {
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    // Only the root element is printed, so anything beside it in the document, such as an XML
    // declaration or a comment above the root, is gone after the first save.
    document.FirstChildElement()->Accept(&printer);
    std::string::size_type slash = path.rfind('/');
    // A slash at position 0 means the file lies directly in "/", where there is no folder to make.
    if (slash != std::string::npos && slash > 0)
        os::makeFolders(path.substr(0, slash), 0700);
    // Settings may hold private state: the hive is the user's alone.
    os::replaceFileAtomically(path, std::string(printer.CStr(), printer.Size()), 0600, true);
}

/// Runs `change` on the freshly read tree under the hive's lock and writes
/// the tree back when it answers true.
bool modify(const std::string& path, bool readOnly,
            const std::function<bool(TiXmlElement* top)>& change) {
    // Refused before any folder or lock file is made, so a read-only hive leaves no trace on disk,
    // even when the change would have altered nothing.
    if (readOnly || path.empty())
        raiseWin32Error(EACCES, String(SNull()), nullptr);
    // The folder has to exist before the lock, since the lock file is created in it.
    std::string::size_type slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        os::makeFolders(path.substr(0, slash), 0700);
    // The lock is on a separate file because save replaces the hive file itself; a lock on the
    // hive would stay with the replaced file and not hold back the next writer.
    os::CFileLock lock(path + ".lock");
    lock.lockExclusive();
    // Every writer holds the lock: what a killed writer left can go.
    os::removeStaleReplacements(path);
    // Loading only after the lock is held lets the change build on the last writer's result; a
    // tree read earlier could overwrite it.
    std::unique_ptr<TiXmlDocument> document = load(path);
    bool changed = change(document->FirstChildElement());
    if (changed)
        save(path, *document);
    lock.unlock();
    return changed;
}

}  // namespace

CRegistryHive::CRegistryHive(std::string path, bool readOnly)
    : m_path(std::move(path)), m_readOnly(readOnly) {}

// An empty path names the root, which load always supplies, so the answer is then true even
// without a file.
bool CRegistryHive::keyExists(const TRegistryKeyPath& key) const {
    std::unique_ptr<TiXmlDocument> document = load(m_path);
    return findKey(document->FirstChildElement(), key, false) != nullptr;
}

void CRegistryHive::createKey(const TRegistryKeyPath& key) {
    modify(m_path, m_readOnly, [&](TiXmlElement* top) {
        // Answering false for an existing key spares rewriting the file.
        if (findKey(top, key, false))
            return false;
        findKey(top, key, true);
        return true;
    });
}

bool CRegistryHive::queryValue(const TRegistryKeyPath& key, const std::string& name, uint32_t& type,
                               std::string& data) const {
    std::unique_ptr<TiXmlDocument> document = load(m_path);
    TiXmlElement* own = findKey(document->FirstChildElement(), key, false);
    TiXmlElement* value = own ? findChild(own, kValueName, name) : nullptr;
    if (!value)
        return false;
    // A value with a missing or non-numeric type, no data or bad hexadecimal counts as absent.
    // `type` is written only on success, while `data` may already hold a decoded part.
    int storedType = 0;
    const char* hex = value->Attribute("data");
    if (value->QueryIntAttribute("type", &storedType) != TIXML_SUCCESS || !hex ||
        !fromHex(hex, data))
        return false;
    type = static_cast<uint32_t>(storedType);
    return true;
}

/// Sets one value of the key element `own`.
static void setRegistryValueIn(TiXmlElement* own, const std::string& name, uint32_t type,
                               const std::string& data) {
    // An existing value is updated in place and keeps its position and the spelling of its name:
    // setting "Width" over "width" leaves "width" in the file.
    TiXmlElement* value = findChild(own, kValueName, name);
    if (!value) {
        value = own->LinkEndChild(new TiXmlElement(kValueName))->ToElement();
        value->SetAttribute("name", name.c_str());
    }
    // TinyXML stores signed integers, so 0xFFFFFFFF is written as -1; the cast back to uint32_t on
    // reading restores it.
    value->SetAttribute("type", static_cast<int>(type));
    value->SetAttribute("data", toHex(data).c_str());
}

void CRegistryHive::setValue(const TRegistryKeyPath& key, const std::string& name, uint32_t type,
                             const std::string& data) {
    modify(m_path, m_readOnly, [&](TiXmlElement* top) {
        setRegistryValueIn(findKey(top, key, true), name, type, data);
        return true;
    });
}

void CRegistryHive::changeValues(const TRegistryKeyPath& key,
                                 const std::vector<SRegistryValue>& values,
                                 const std::vector<std::string>& removed) {
    modify(m_path, m_readOnly, [&](TiXmlElement* top) {
        TiXmlElement* own = findKey(top, key, true);
        // Values are set before the removals run, so a name in both lists ends up deleted.
        for (const SRegistryValue& value : values)
            setRegistryValueIn(own, value.name, value.type, value.data);
        for (const std::string& name : removed) {
            // Names that are not there are passed over. RemoveChild also frees the element.
            if (TiXmlElement* value = findChild(own, kValueName, name))
                own->RemoveChild(value);
        }
        return true;
    });
}

bool CRegistryHive::deleteValue(const TRegistryKeyPath& key, const std::string& name) {
    return modify(m_path, m_readOnly, [&](TiXmlElement* top) {
        TiXmlElement* own = findKey(top, key, false);
        TiXmlElement* value = own ? findChild(own, kValueName, name) : nullptr;
        // Doubles as the answer to the caller and as the signal to save, so a missing key or value
        // leaves the file unwritten.
        return value && own->RemoveChild(value);
    });
}

bool CRegistryHive::deleteKey(const TRegistryKeyPath& key) {
    // The empty path is the root element, which must stay: save and later loads depend on it. This
    // check comes before modify, so even a read-only hive answers false here instead of raising.
    if (key.empty())
        return false;
    return modify(m_path, m_readOnly, [&](TiXmlElement* top) {
        TiXmlElement* own = findKey(top, key, false);
        // Removing the element from its parent frees its whole subtree, nested keys and values
        // included.
        return own && own->Parent()->RemoveChild(own);
    });
}

std::vector<std::string> CRegistryHive::valueNames(const TRegistryKeyPath& key) const {
    std::vector<std::string> names;
    std::unique_ptr<TiXmlDocument> document = load(m_path);
    if (TiXmlElement* own = findKey(document->FirstChildElement(), key, false)) {
        // Names are listed without decoding the data, so a malformed value appears here although
        // readValues skips it.
        for (TiXmlElement* e = own->FirstChildElement(kValueName); e;
             e = e->NextSiblingElement(kValueName))
            if (const char* name = e->Attribute("name"))
                names.push_back(name);
    }
    return names;
}

bool CRegistryHive::readValues(const TRegistryKeyPath& key, std::vector<SRegistryValue>& values,
                               bool& hasSubKeys) const {
    // Both outputs are reset first, so a missing key leaves an empty list and false rather than
    // the caller's old contents.
    values.clear();
    hasSubKeys = false;
    std::unique_ptr<TiXmlDocument> document = load(m_path);
    TiXmlElement* own = findKey(document->FirstChildElement(), key, false);
    if (!own)
        return false;
    hasSubKeys = own->FirstChildElement(kKeyName) != nullptr;
    for (TiXmlElement* e = own->FirstChildElement(kValueName); e;
         e = e->NextSiblingElement(kValueName)) {
        // A fresh value for each element, since fromHex decodes straight into it and a skipped
        // element must leave nothing behind for the next.
        SRegistryValue value;
        int storedType = 0;
        const char* name = e->Attribute("name");
        const char* hex = e->Attribute("data");
        if (!name || !hex || e->QueryIntAttribute("type", &storedType) != TIXML_SUCCESS ||
            !fromHex(hex, value.data))
            continue;
        value.name = name;
        value.type = static_cast<uint32_t>(storedType);
        values.push_back(std::move(value));
    }
    return true;
}

std::vector<std::string> CRegistryHive::subKeyNames(const TRegistryKeyPath& key) const {
    std::vector<std::string> names;
    std::unique_ptr<TiXmlDocument> document = load(m_path);
    if (TiXmlElement* own = findKey(document->FirstChildElement(), key, false)) {
        // Only direct children are visited; keys further down belong to their own parents' lists.
        for (TiXmlElement* e = own->FirstChildElement(kKeyName); e;
             e = e->NextSiblingElement(kKeyName))
            if (const char* name = e->Attribute("name"))
                names.push_back(name);
    }
    return names;
}

}  // namespace peru::win32
