// peru/xml_value_store.cpp: the XML value store over TinyXML.
#include "peru/xml_value_store.h"


#include <tinyxml.h>

#include "peru/const_array.h"
#include "peru/guarded_xml.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/whole_file.h"
#include "peru/win32/utf8_text.h"

namespace peru {

namespace {

// Keeps a tree of settings in one XML file: values are attributes, sub-stores are child elements,
// and the root element is "valuestore". The root store works on the document and its URI, while a
// nested store knows its parent and encoded name and finds its element through element().
// Modifications end in change(), which marks the chain up to the root and has the whole file
// written at once. Element pointers are cached per store and checked against the root's generation
// counter, so code that frees elements must raise that counter. The typed setters and getters
// convert to and from text around setString and getString.
const char kRootName[] = "valuestore";
const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isNameStart(unsigned char c) {
    // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and are let through without
    // decoding them.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void replaceAll(std::string& text, const std::string& find, const std::string& replacement) {
    std::string::size_type at = 0;
    while ((at = text.find(find, at)) != std::string::npos) {
        text.replace(at, find.size(), replacement);
        // Stepping over the inserted text keeps a replacement that contains the search text from
        // being found again without end.
        at += replacement.size();
    }
}

std::string localPath(const IURI& uri) { return win32::toUTF8Bytes(uriToPathViaSystem(&uri, 0)); }

[[noreturn]] void raiseParseError(const IURI* uri, int row) {
    raiseXmlParseError(uri ? uri->toUTF8String() : String("?"), row);
}

}  // namespace

CXmlValueStore::CXmlValueStore(const IURI& uri)
    : m_document(std::make_unique<TiXmlDocument>()), m_uri(newObject<CURI>(uri)) {
    // The document has to exist already: when the file cannot be read, reload() keeps it and adds
    // the root element to it.
    reload();
}

// The name must already have passed encodeKey, since it is used as the element name as it stands.
CXmlValueStore::CXmlValueStore(CXmlValueStore* parent, const std::string& encodedName)
    : m_parent(parent), m_name(encodedName) {}

CXmlValueStore::~CXmlValueStore() = default;

CXmlValueStore* CXmlValueStore::root() {
    CXmlValueStore* store = this;
    while (store->m_parent)
        store = store->m_parent.get();
    return store;
}

// Answers from the cache or asks the parent, so the walk goes up only as far as the first store
// with a valid pointer. Without create the result may be null; a null is not treated as cached,
// and the next call searches again.
TiXmlElement* CXmlValueStore::element(bool create) {
    if (!m_parent)
        return m_document->FirstChildElement();
    uint32_t generation = root()->m_generation;
    // A pointer from an older generation may refer to a freed element, so the numbers are compared
    // before it is used.
    if (m_element && m_elementGeneration == generation)
        return m_element;
    TiXmlElement* parent = m_parent->element(create);
    TiXmlElement* found = parent ? parent->FirstChildElement(m_name.c_str()) : nullptr;
    if (!found && parent && create) {
        found = parent->LinkEndChild(new TiXmlElement(m_name.c_str()))->ToElement();
        // Linking the element is a change in itself: a setString into a store without an element
        // writes the file here and again after setting the value.
        m_parent->change();
    }
    m_element = found;
    m_elementGeneration = generation;
    return found;
}

void CXmlValueStore::change() {
    // The mark must reach the root before flush() runs, because flush() writes nothing while the
    // root's own flag is clear.
    for (CXmlValueStore* store = this; store; store = store->m_parent.get())
        store->m_changed = true;
    flush();
}

std::string CXmlValueStore::encodeKey(const String& key) {
    std::string name = win32::toUTF8Bytes(key);
    // XML names cannot begin with a digit or "-": "3d view" becomes "__L__3d__32__view", and
    // decodeKey turns it back.
    if (!name.empty() && (name[0] == '-' || (name[0] >= '0' && name[0] <= '9')))
        name.insert(0, "__L__");
    replaceAll(name, " ", "__32__");
    // Braces, for keys in the registry form of GUIDs ("{...}").
    replaceAll(name, "{", "__123__");
    replaceAll(name, "}", "__125__");
    // Any other character outside XML names would give a file that cannot
    // be read back, losing every setting in it: such keys are refused.
    bool valid = !name.empty() && isNameStart(static_cast<unsigned char>(name[0]));
    // The check runs on the replaced text, so spaces and braces pass by now, while a key such as
    // "a/b" or an empty one raises.
    for (unsigned char c : name)
        valid = valid && isNameChar(c);
    if (!valid)
        throw CInvalidArgError("key", "encodeKey");
    return name;
}

String CXmlValueStore::decodeKey(const std::string& name) {
    std::string key = name;
    replaceAll(key, "__L__", "");
    replaceAll(key, "__32__", " ");
    replaceAll(key, "__123__", "{");
    replaceAll(key, "__125__", "}");
    return win32::fromUTF8Bytes(key);
}

void CXmlValueStore::setString(const String& key, const String& value) {
    // Encoding comes first so that a refused key throws before element(true) can create anything.
    std::string name = encodeKey(key);
    element(true)->SetAttribute(name.c_str(), win32::toUTF8Bytes(value).c_str());
    change();
}

void CXmlValueStore::setInt(const String& key, int32_t value) {
    setString(key, String::fromInt(value));
}

void CXmlValueStore::setInt64(const String& key, int64_t value) {
    setString(key, String::fromInt64(value));
}

void CXmlValueStore::setBool(const String& key, bool value) {
    setString(key, value ? "true" : "false");
}

void CXmlValueStore::setDouble(const String& key, double value) {
    setString(key, String::fromDouble(value));
}

void CXmlValueStore::setBinary(const String&, const IMemoryBlock*) {
    throw CMethodNotImplementedError(String());
}

void CXmlValueStore::setBinary(const String&, const void*, int32_t) {
    throw CMethodNotImplementedError(String());
}

String CXmlValueStore::getString(const String& key, const String& defaultValue, bool* found) {
    std::string name = encodeKey(key);
    // Reading does not create elements; a store without one simply yields the default.
    TiXmlElement* own = element(false);
    const char* text = own ? own->Attribute(name.c_str()) : nullptr;
    if (found)
        *found = text != nullptr;
    return text ? win32::fromUTF8Bytes(text) : defaultValue;
}

int32_t CXmlValueStore::getInt(const String& key, int32_t defaultValue, bool* found) {
    // The default travels as text through the same conversion as a stored value. A stored empty
    // text reads as 0, not as the default.
    String text = getString(key, String::fromInt(defaultValue), found);
    return text->isEmpty() ? 0 : String::toInt(text);
}

int64_t CXmlValueStore::getInt64(const String& key, int64_t defaultValue, bool* found) {
    String text = getString(key, String::fromInt64(defaultValue), found);
    return text->isEmpty() ? 0 : String::toInt64(text);
}

bool CXmlValueStore::getBool(const String& key, bool defaultValue, bool* found) {
    return getString(key, defaultValue ? "true" : "false", found) == String("true");
}

double CXmlValueStore::getDouble(const String& key, double defaultValue, bool* found) {
    String text = getString(key, String::fromDouble(defaultValue), found);
    return text->isEmpty() ? 0.0 : String::toDouble(text);
}

P<IMemoryBlock> CXmlValueStore::getBinary(const String&, const P<IMemoryBlock>&, bool*) {
    throw CMethodNotImplementedError(String());
}

P<IValueStore> CXmlValueStore::getSubStore(const String& key, int32_t flags) {
    std::string name = encodeKey(key);
    // With the create flag, missing elements of this store and its ancestors are made as well;
    // without it, a gap at any level gives null.
    TiXmlElement* own = element((flags & kValueStoreCreate) != 0);
    if (!own)
        return nullptr;
    if (!own->FirstChildElement(name.c_str())) {
        if (!(flags & kValueStoreCreate))
            return nullptr;
        own->LinkEndChild(new TiXmlElement(name.c_str()));
        change();
    }
    // Each call makes a new object, but objects for the same key find the same element and so
    // share their values.
    return newObject<CXmlValueStore>(this, name);
}

bool CXmlValueStore::hasValue(const String& key) {
    std::string name = encodeKey(key);
    TiXmlElement* own = element(false);
    return own && own->Attribute(name.c_str());
}

bool CXmlValueStore::hasSubStore(const String& key) {
    std::string name = encodeKey(key);
    TiXmlElement* own = element(false);
    return own && own->FirstChildElement(name.c_str());
}

P<IConstArray> CXmlValueStore::getValueNames() {
    P<CConstArray> names = newObject<CConstArray>();
    // Without an element the result is an empty array, not null.
    if (TiXmlElement* own = element(false)) {
        for (TiXmlAttribute* a = own->FirstAttribute(); a; a = a->Next())
            names->add(decodeKey(a->Name()).get());
    }
    return names;
}

P<IConstArray> CXmlValueStore::getSubStoreNames() {
    P<CConstArray> names = newObject<CConstArray>();
    if (TiXmlElement* own = element(false)) {
        // Same-named siblings in a file are listed one by one, though getSubStore reaches only the
        // first.
        for (TiXmlElement* e = own->FirstChildElement(); e; e = e->NextSiblingElement())
            names->add(decodeKey(e->Value()).get());
    }
    return names;
}

void CXmlValueStore::deleteValue(const String& key) {
    std::string name = encodeKey(key);
    if (TiXmlElement* own = element(false))
        own->RemoveAttribute(name.c_str());
    // Runs even if there was nothing to remove, whereas deleteSubStore returns early in that case.
    change();
}

void CXmlValueStore::deleteSubStore(const String& key) {
    std::string name = encodeKey(key);
    TiXmlElement* own = element(false);
    TiXmlElement* child = own ? own->FirstChildElement(name.c_str()) : nullptr;
    if (!child)
        return;
    // Frees the whole subtree, so the generation must rise before the next element() lookup. Store
    // objects for the removed key stay usable: reads give defaults and a write creates the element
    // anew.
    own->RemoveChild(child);
    // Nested stores below the removed element look for their element again.
    ++root()->m_generation;
    change();
}

void CXmlValueStore::flush() {
    if (m_parent) {
        m_parent->flush();
        return;
    }
    if (!m_changed || !m_uri || m_uri->isEmpty())
        return;
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    // Visits the root element, not the document, so a declaration or comments outside that element
    // are not carried into the written file.
    m_document->FirstChildElement()->Accept(&printer);
    std::string bytes = kByteOrderMark;
    bytes.append(printer.CStr(), printer.Size());
    win32::os::replaceFileAtomically(localPath(*m_uri), bytes, 0666, false);
    // Cleared only after the replacement: if that throws, the flag stays set and the next flush
    // tries again.
    m_changed = false;
}

void CXmlValueStore::reload() {
    if (m_parent || !m_uri || m_uri->isEmpty())
        return;
    std::string path = localPath(*m_uri);
    std::string bytes;
    if (win32::os::readWholeFile(path, bytes)) {
        // Parsing into a separate document leaves the current one and the cached pointers intact
        // if the file is refused.
        auto document = std::make_unique<TiXmlDocument>(path.c_str());
        int errorRow = 0;
        if (!parseXmlGuarded(*document, bytes, TIXML_DEFAULT_ENCODING, errorRow))
            raiseParseError(m_uri.get(), errorRow);
        // A file with another root is not a value store: refusing it keeps
        // a later write from replacing someone else's document.
        TiXmlElement* top = document->FirstChildElement();
        if (top && top->ValueStr() != kRootName)
            raiseParseError(m_uri.get(), top->Row());
        m_document = std::move(document);
        // The move freed the previous document with its elements, so pointers cached by nested
        // stores must stop counting as valid.
        ++m_generation;
    }
    // The new root element is not marked as a change, so merely opening a store does not create
    // its file.
    if (!m_document->FirstChildElement())
        m_document->LinkEndChild(new TiXmlElement(kRootName));
}

}  // namespace peru
