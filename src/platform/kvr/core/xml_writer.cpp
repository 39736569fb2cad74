// kvr/core/xml_writer.cpp: locale-independent XML text of values.
#include "platform/kvr/core/xml_writer.h"

#include <charconv>

#include "platform/kvr/core/list.h"
#include "platform/kvr/core/table.h"

namespace kvr {

namespace {

// to_chars ignores the locale and writes no terminator, so the string is built from the range up
// to r.ptr. The longest int64_t text has 20 characters and fits the buffer.
std::string number(int64_t v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Gives the shortest text that reads back as the same double, so 0.1 is written as 0.1, with a
// point in every locale.
std::string number(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Writes one element and calls itself for the entries of tables and lists, two spaces deeper per
// level. attrs goes in unchanged right after the element name, so it must be empty or start with a
// space, with its values already escaped.
void appendEntry(std::string &out, const char *attrs, const Value &value, int indent) {
    std::string pad(static_cast<size_t>(indent) * 2, ' ');
    switch (value.kind()) {
    case Kind::Int:
        out += pad + "<int" + attrs + ">" + number(static_cast<const IntValue &>(value).value) + "</int>\n";
        break;
    case Kind::Double:
        out += pad + "<double" + attrs + ">" + number(static_cast<const DoubleValue &>(value).value) +
               "</double>\n";
        break;
    case Kind::String:
        out += pad + "<string" + attrs + ">" + xmlEscape(static_cast<const StringValue &>(value).value) +
               "</string>\n";
        break;
    case Kind::Fract: {
        auto &f = static_cast<const FractValue &>(value);
        out += pad + "<fract" + attrs + " num=\"" + number(f.num) + "\" den=\"" + number(f.den) + "\"/>\n";
        break;
    }
    case Kind::Data:
        out += pad + "<data" + attrs + " size=\"" +
               number(static_cast<int64_t>(static_cast<const DataValue &>(value).block->size())) + "\"/>\n";
        break;
    case Kind::Table: {
        out += pad + "<table" + attrs + ">\n";
        for (auto &[name, v] : static_cast<const Table &>(value).entries()) {
            // The name becomes a quoted attribute of the child element. The string must outlive
            // the call below, which only borrows its characters.
            std::string a = " name=\"" + xmlEscape(name) + "\"";
            appendEntry(out, a.c_str(), *v, indent + 1);
        }
        out += pad + "</table>\n";
        break;
    }
    case Kind::List: {
        auto &l = static_cast<const List &>(value);
        out += pad + "<list" + attrs + " count=\"" + number(static_cast<int64_t>(l.count())) + "\">\n";
        for (int i = 0; i < l.count(); ++i)
            appendEntry(out, "", *l.entry(i), indent + 1);
        out += pad + "</list>\n";
        break;
    }
    // A kind without a case above still leaves an empty element, so the entry shows up in the
    // dump.
    default:
        out += pad + "<object" + attrs + "/>\n";
        break;
    }
}

}  // namespace

namespace {
/// Length of the valid UTF-8 sequence at text[i], or 0.
size_t utf8Length(const std::string &text, size_t i) {
    // Going through unsigned char keeps bytes from 0x80 up positive where char is signed; the
    // range checks below depend on it.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The lead byte sets the length: 0xC3 gives 2. Continuation bytes (0x80 to 0xBF) cannot start
    // a sequence, and 0xC0 and 0xC1 could only start overlong forms, so these give 0.
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    // Refuses a sequence cut off by the end of the text before the loop reads its bytes: with size
    // 5, i 4 and n 2, 6 exceeds 5.
    if (n == 0 || i + n > text.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}
}  // namespace

// Serves element text and attribute values alike. Apostrophes pass unchanged, so attributes must
// be put in double quotes, as appendEntry does. Each input character is handled once, so the
// ampersands of added entities are not escaped again.
std::string xmlEscape(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch >= 0x80) {
            // Texts from files and users may hold invalid UTF-8; the dump stays well-formed.
            size_t n = utf8Length(text, i);
            // A bad byte becomes one question mark and scanning resumes at the next byte. A valid
            // sequence is copied whole and i moves to its last byte, since the loop adds one more:
            // three bytes at 4 leave i at 6, then 7.
            out += n ? text.substr(i, n) : std::string("?");
            i += n ? n - 1 : 0;
            continue;
        }
        switch (ch) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters other than tab and line breaks are not allowed in XML 1.0.
            if (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
                out += '?';
            else
                out += static_cast<char>(ch);
        }
    }
    return out;
}

// The outermost value has no entry name, so it gets no attributes.
void appendValueXml(std::string &out, const Value &value, int indent) { appendEntry(out, "", value, indent); }

std::string valueXmlDocument(const Value &value) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    appendValueXml(out, value, 0);
    return out;
}

}  // namespace kvr
