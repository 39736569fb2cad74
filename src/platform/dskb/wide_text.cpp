// platform/dskb/wide_text.cpp: UTF-8 and UTF-16 through iconv; what iconv
// refuses becomes U+FFFD and the conversion goes on.
#include "platform/dskb/wide_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "platform/dskb/error.h"

namespace dskb2 {

namespace {

/// char16_t in the machine's byte order.
const char* utf16Name() {
    const char16_t probe = 1;
    char first;
    std::memcpy(&first, &probe, 1);
    return first == 1 ? "UTF-16LE" : "UTF-16BE";
}

/// Converts `size` bytes; a sequence iconv refuses is replaced by
/// `replacement` and skipped by `unit` bytes (a code unit of the input).
std::string convert(const char* to, const char* from, const char* bytes, size_t size, size_t unit,
                    const std::string& replacement) {
    iconv_t converter = iconv_open(to, from);
    if (converter == iconv_t(-1))
        throw CError(1, std::string("iconv cannot convert ") + from + " to " + to);
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(bytes);
    size_t left = size;
    while (left > 0) {
        char* next = buffer;
        size_t room = sizeof buffer;
        const size_t done = iconv(converter, &in, &left, &next, &room);
        out.append(buffer, size_t(next - buffer));
        if (done == size_t(-1) && errno != E2BIG) {
            out += replacement;
            const size_t skip = std::min(unit, left);
            in += skip;
            left -= skip;
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace

std::string toUtf8(const char16_t* text) {
    return text ? toUtf8(std::u16string(text)) : std::string();
}

std::string toUtf8(const std::u16string& text) {
    return convert("UTF-8", utf16Name(), reinterpret_cast<const char*>(text.data()),
                   text.size() * sizeof(char16_t), sizeof(char16_t), "\xEF\xBF\xBD");
}

std::u16string toUtf16(const std::string& text) {
    const std::u16string replacement(1, char16_t(0xFFFD));
    const std::string bytes =
        convert(utf16Name(), "UTF-8", text.data(), text.size(), 1,
                std::string(reinterpret_cast<const char*>(replacement.data()), sizeof(char16_t)));
    std::u16string out(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(char16_t));
    return out;
}

}  // namespace dskb2
