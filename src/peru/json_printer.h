// peru/json_printer.h: compact JSON text from a tree of variants. Reading
// JSON is json_parser.h.
#pragma once

#include <cstdint>
#include <string>

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

class IVariant;
class CVariantArray;
class CVariantMap;

/// Prints variants as JSON without any white space; map members follow the
/// map's key order. Control characters other than the five with short
/// escapes are written as \u00XX and non-finite doubles as null, so that the
/// text is always valid JSON. Used through the static `print`; a printer
/// holds no state and changes nothing in the tree. Raises nothing of its own.
class PERU_EXPORT CJsonPrinter : public CObject {
public:
    CJsonPrinter();
    ~CJsonPrinter() override;

    /// The JSON text of `variant`; the null string for a null reference or a
    /// variant of no known kind (inside a container such a value prints as
    /// null).
    static String print(IVariant* variant);

    String printValue(IVariant* variant);
    String printMap(CVariantMap* map);
    String printArray(CVariantArray* array);
    String printString(const String& text);
    String printInteger(int32_t value);
    String printBoolean(bool value);
    String printDouble(double value);
    String printNull();
    /// The text with backslash, double quote and control characters escaped.
    String escape(const String& text);

private:
    // The texts are built in one buffer: joining strings level by level
    // would copy a large document once per nesting level and member.
    /// Appends the JSON of `variant`; false (nothing appended) for a null
    /// reference or a variant of no known kind.
    bool appendValue(std::u16string& out, IVariant* variant);
    void appendMap(std::u16string& out, CVariantMap* map);
    void appendArray(std::u16string& out, CVariantArray* array);
    void appendString(std::u16string& out, const String& text);
    void appendEscaped(std::u16string& out, const String& text);
    /// `appendValue`, with null in place of a value of no known kind.
    void appendMember(std::u16string& out, IVariant* variant);
};

}  // namespace peru
