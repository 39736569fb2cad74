// peru/json_printer.cpp: the JSON printer.
#include "peru/json_printer.h"

#include <cmath>
#include <string>

#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/variant.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"

namespace peru {

CJsonPrinter::CJsonPrinter() = default;

CJsonPrinter::~CJsonPrinter() = default;

String CJsonPrinter::print(IVariant* variant) {
    P<CJsonPrinter> printer = newObject<CJsonPrinter>();
    return printer->printValue(variant);
}

String CJsonPrinter::printValue(IVariant* variant) {
    if (auto* map = query<CVariantMap>(variant))
        return printMap(map);
    if (auto* array = query<CVariantArray>(variant))
        return printArray(array);
    if (auto* text = query<CVariantString>(variant))
        return printString(text->getValue());
    if (auto* number = query<CVariantInteger>(variant))
        return printInteger(number->getValue());
    if (auto* flag = query<CVariantBoolean>(variant))
        return printBoolean(flag->getValue());
    if (auto* number = query<CVariantDouble>(variant))
        return printDouble(number->getValue());
    if (query<CVariantNull>(variant))
        return printNull();
    return String(SNull());
}

String CJsonPrinter::printMember(IVariant* variant) {
    String text = printValue(variant);
    return text->isNull() ? printNull() : text;
}

String CJsonPrinter::printMap(CVariantMap* map) {
    String result(u"{");
    P<IArray> keys = map->getKeys();
    const int32_t count = keys->getCount();
    for (int32_t i = 0; i < count; ++i) {
        String key(cast<IString>(keys->get(i)));
        if (i > 0)
            result += u",";
        result += u"\"";
        result += escape(key);
        result += u"\":";
        result += printMember(map->get(key).get());
    }
    result += u"}";
    return result;
}

String CJsonPrinter::printArray(CVariantArray* array) {
    String result(u"[");
    const int32_t count = array->getCount();
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0)
            result += u",";
        result += printMember(array->get(i).get());
    }
    result += u"]";
    return result;
}

String CJsonPrinter::printString(const String& text) {
    return String(u"\"") + escape(text) + u"\"";
}

String CJsonPrinter::printInteger(int32_t value) {
    return String::fromInt64(value);
}

String CJsonPrinter::printBoolean(bool value) {
    return value ? String("true") : String("false");
}

String CJsonPrinter::printDouble(double value) {
    // JSON has no text for NaN or the infinities; a peer would refuse the
    // whole document.
    if (!std::isfinite(value))
        return printNull();
    return String::fromDouble(value);
}

String CJsonPrinter::printNull() {
    return String("null");
}

String CJsonPrinter::escape(const String& text) {
    String units = text.toUTF16();
    const auto* data = static_cast<const char16_t*>(units->getData());
    const size_t count = static_cast<size_t>(units->getByteLength()) / 2;
    std::u16string result;
    result.reserve(count + 2);
    static const char16_t kHex[] = u"0123456789abcdef";
    for (size_t i = 0; i < count; ++i) {
        const char16_t unit = data[i];
        switch (unit) {
        case u'\\': result += u"\\\\"; break;
        case u'"': result += u"\\\""; break;
        case u'\b': result += u"\\b"; break;
        case u'\f': result += u"\\f"; break;
        case u'\n': result += u"\\n"; break;
        case u'\r': result += u"\\r"; break;
        case u'\t': result += u"\\t"; break;
        default:
            if (unit < 0x20) {
                result += u"\\u00";
                result += kHex[unit >> 4];
                result += kHex[unit & 15];
            } else {
                result += unit;
            }
        }
    }
    return String::fromUTF16(result.c_str(), static_cast<int>(result.size()));
}

}  // namespace peru
