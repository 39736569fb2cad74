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

namespace {

String toString(const std::u16string& text) {
    return String::fromUTF16(text.c_str(), static_cast<int>(text.size()));
}

void appendText(std::u16string& out, const String& text) {
    String units = text.toUTF16();
    out.append(static_cast<const char16_t*>(units->getData()),
               static_cast<size_t>(units->getByteLength()) / 2);
}

}  // namespace

CJsonPrinter::CJsonPrinter() = default;

CJsonPrinter::~CJsonPrinter() = default;

String CJsonPrinter::print(IVariant* variant) {
    P<CJsonPrinter> printer = newObject<CJsonPrinter>();
    return printer->printValue(variant);
}

String CJsonPrinter::printValue(IVariant* variant) {
    std::u16string out;
    if (!appendValue(out, variant))
        return String(SNull());
    return toString(out);
}

bool CJsonPrinter::appendValue(std::u16string& out, IVariant* variant) {
    if (auto* map = query<CVariantMap>(variant))
        appendMap(out, map);
    else if (auto* array = query<CVariantArray>(variant))
        appendArray(out, array);
    else if (auto* text = query<CVariantString>(variant))
        appendString(out, text->getValue());
    else if (auto* number = query<CVariantInteger>(variant))
        appendText(out, printInteger(number->getValue()));
    else if (auto* flag = query<CVariantBoolean>(variant))
        appendText(out, printBoolean(flag->getValue()));
    else if (auto* real = query<CVariantDouble>(variant))
        appendText(out, printDouble(real->getValue()));
    else if (query<CVariantNull>(variant))
        appendText(out, printNull());
    else
        return false;
    return true;
}

void CJsonPrinter::appendMember(std::u16string& out, IVariant* variant) {
    if (!appendValue(out, variant))
        appendText(out, printNull());
}

String CJsonPrinter::printMap(CVariantMap* map) {
    std::u16string out;
    appendMap(out, map);
    return toString(out);
}

void CJsonPrinter::appendMap(std::u16string& out, CVariantMap* map) {
    out += u'{';
    P<IArray> keys = map->getKeys();
    const int32_t count = keys->getCount();
    for (int32_t i = 0; i < count; ++i) {
        String key(cast<IString>(keys->get(i)));
        if (i > 0)
            out += u',';
        out += u'"';
        appendEscaped(out, key);
        out += u"\":";
        appendMember(out, map->get(key).get());
    }
    out += u'}';
}

String CJsonPrinter::printArray(CVariantArray* array) {
    std::u16string out;
    appendArray(out, array);
    return toString(out);
}

void CJsonPrinter::appendArray(std::u16string& out, CVariantArray* array) {
    out += u'[';
    const int32_t count = array->getCount();
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0)
            out += u',';
        appendMember(out, array->get(i).get());
    }
    out += u']';
}

String CJsonPrinter::printString(const String& text) {
    std::u16string out;
    appendString(out, text);
    return toString(out);
}

void CJsonPrinter::appendString(std::u16string& out, const String& text) {
    out += u'"';
    appendEscaped(out, text);
    out += u'"';
}

String CJsonPrinter::printInteger(int32_t value) { return String::fromInt64(value); }

String CJsonPrinter::printBoolean(bool value) { return value ? String("true") : String("false"); }

String CJsonPrinter::printDouble(double value) {
    // JSON has no text for NaN or the infinities; a peer would refuse the
    // whole document.
    if (!std::isfinite(value))
        return printNull();
    return String::fromDouble(value);
}

String CJsonPrinter::printNull() { return String("null"); }

String CJsonPrinter::escape(const String& text) {
    std::u16string out;
    appendEscaped(out, text);
    return toString(out);
}

void CJsonPrinter::appendEscaped(std::u16string& out, const String& text) {
    String units = text.toUTF16();
    const auto* data = static_cast<const char16_t*>(units->getData());
    const size_t count = static_cast<size_t>(units->getByteLength()) / 2;
    static const char16_t kHex[] = u"0123456789abcdef";
    for (size_t i = 0; i < count; ++i) {
        const char16_t unit = data[i];
        switch (unit) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\b':
            out += u"\\b";
            break;
        case u'\f':
            out += u"\\f";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (unit < 0x20) {
                out += u"\\u00";
                out += kHex[unit >> 4];
                out += kHex[unit & 15];
            } else {
                out += unit;
            }
        }
    }
}

}  // namespace peru
