// peru/xml_value_store.h: a value store kept in an XML file: values are
// attributes, nested stores child elements, the root element "valuestore".
// The file is rewritten (atomically) after every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "peru/i_value_store.h"
#include "peru/object.h"
#include "peru/uri.h"

class TiXmlDocument;
class TiXmlElement;

namespace peru {

/// A root store is made by `CXmlValueStoreFactory` for one file; a nested
/// store by `getSubStore`, and it keeps its parent (and so the root) alive.
/// A nested store finds its element again after a `reload` of the root or a
/// deletion in an ancestor, so it never touches a discarded element.
/// One thread at a time may use a store and all stores nested in it.
/// Raises `CParseError` for a file that is not a value store, `CError` for
/// read and write failures (after the change was made in memory),
/// `CInvalidArgError` for keys that cannot be XML names and
/// `CMethodNotImplementedError` for binary values.
class PERU_EXPORT CXmlValueStore : public CObject, public virtual IValueStore {
public:
    /// The root store of the file `uri`; reads it when it exists.
    explicit CXmlValueStore(const IURI& uri);
    /// The nested store `encodedName` (the element's UTF-8 name) of `parent`.
    CXmlValueStore(CXmlValueStore* parent, const std::string& encodedName);
    ~CXmlValueStore() override;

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
    void flush() override;
    void reload() override;

    /// The element or attribute name of a key: "__L__" before a leading "-"
    /// or digit, "__32__" for each blank, "__123__" and "__125__" for the
    /// braces of GUID keys. Raises `CInvalidArgError` when the result is not
    /// an XML name.
    static std::string encodeKey(const String& key);
    /// The key of a name: every "__L__" removed, then the other markers
    /// made their characters again.
    static String decodeKey(const std::string& name);

private:
    CXmlValueStore* root();
    /// This store's element; with `create`, missing elements on the way are
    /// made (a change). Null when it does not exist.
    TiXmlElement* element(bool create);
    void change();

    std::unique_ptr<TiXmlDocument> m_document;  // root only
    uint32_t m_generation = 0;                  // root: bumped when elements are discarded
    P<CXmlValueStore> m_parent;                 // nested only
    std::string m_name;                         // nested only: the encoded key
    TiXmlElement* m_element = nullptr;          // valid while m_elementGeneration is current
    uint32_t m_elementGeneration = 0;
    P<CURI> m_uri;  // root only
    bool m_changed = false;
};

}  // namespace peru
