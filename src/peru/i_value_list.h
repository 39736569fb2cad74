// peru/i_value_list.h: a dictionary from names to objects (boxed scalars,
// strings, value lists, arrays of value lists) with typed getters.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Named values, as property bags and key-to-text tables. Names are
/// compared with or without letter case, as the list was made. The typed
/// getters convert between the numeric kinds (value_conversions.h) and
/// answer the caller's default for an absent name or a value of another
/// kind. Implemented by `CValueList`; not locked: users that share one
/// between threads guard it. Only `getValueListArray` raises (`CCastError`).
class PERU_EXPORT IValueList : public virtual IBase {
public:
    virtual bool isCaseSensitive() const = 0;
    virtual bool has(const String& name) const = 0;
    /// The stored object; null when absent.
    virtual P<IBase> get(const String& name) const = 0;
    virtual bool getBool(const String& name, bool defaultValue) const = 0;
    virtual int32_t getInt(const String& name, int32_t defaultValue) const = 0;
    virtual int64_t getInt64(const String& name, int64_t defaultValue) const = 0;
    virtual float getFloat(const String& name, float defaultValue) const = 0;
    virtual double getDouble(const String& name, double defaultValue) const = 0;
    /// The stored string; `defaultValue` when absent, not a string or a null
    /// string.
    virtual String getString(const String& name, const String& defaultValue) const = 0;
    // TODO(#4): getURI (name, default URI) belongs here, once URIs exist.
    /// The stored value list; `defaultValue` when absent or of another kind.
    virtual P<IValueList> getValueList(const String& name, IValueList* defaultValue) const = 0;
    /// A new array holding the value lists of a stored array in order (null
    /// elements stay null); empty when the name is absent or holds no array.
    /// Raises `CCastError` for an element that is not a value list.
    virtual P<IArray> getValueListArray(const String& name) const = 0;
    /// Stores `object` (a reference is taken) under `name`; true when the
    /// name was new. A replaced value keeps the name's first spelling.
    virtual bool set(const String& name, IBase* object) = 0;
    virtual bool setInt(const String& name, int32_t value) = 0;
    virtual bool setInt64(const String& name, int64_t value) = 0;
    virtual bool setBool(const String& name, bool value) = 0;
    virtual bool setDouble(const String& name, double value) = 0;
    virtual bool setFloat(const String& name, float value) = 0;
    /// Stores the string object itself.
    virtual bool setString(const String& name, const String& value) = 0;
    virtual bool setObject(const String& name, IBase* object) = 0;
    /// Stores a new array holding the value-list part of each element of
    /// `array` in order, null for an element that is not a value list.
    virtual bool setValueListArray(const String& name, IArray* array) = 0;
    /// False when absent.
    virtual bool remove(const String& name) = 0;
    virtual void clear() = 0;
    /// The names with the spelling they were first stored with, in no
    /// particular order; the enumerator does not know the count (-1). The
    /// list must not gain or lose names while it is in use.
    virtual P<IConstEnum> createNameEnum() const = 0;
    /// A new list with the same case rule and the same value objects.
    virtual P<IValueList> clone() const = 0;
    /// Replaces the content and the case rule by those of `other` (values
    /// shared, not copied); answers this list.
    virtual IValueList* assign(IValueList* other) = 0;
};

}  // namespace peru
