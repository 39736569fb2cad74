// peru/win32/debug_trace.cpp: trace lines on stderr.
#include "peru/win32/debug_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "peru/string.h"

namespace {

std::string utf8Of(const char16_t* text) {
    if (text == nullptr)
        return std::string();
    peru::String utf8 = peru::String(text).toUTF8();
    std::string result(static_cast<const char*>(utf8->getData()),
                       static_cast<size_t>(utf8->getByteLength()));
    while (!result.empty() && result.back() == '\0')
        result.pop_back();
    return result;
}

}  // namespace

void tlm_trace(int line, const char16_t* text, const char16_t* comment) {
    if (std::getenv("PERU_TRACE") == nullptr)
        return;
    std::string body = utf8Of(text);
    std::string note = utf8Of(comment);
    std::string out = "tlm_trace: " + body + " (" + std::to_string(line) + ")";
    if (!note.empty())
        out += " c=" + note;
    out += "\n";
    std::fwrite(out.data(), 1, out.size(), stderr);
}

namespace peru::win32 {

char16_t codePageCharToWide(char byte) {
    auto unit = static_cast<unsigned char>(byte);
    return unit < 0x80 ? static_cast<char16_t>(unit) : 0;
}

}  // namespace peru::win32
