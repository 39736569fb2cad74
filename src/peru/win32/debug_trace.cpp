// peru/win32/debug_trace.cpp: trace lines on stderr.
#include "peru/win32/debug_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "peru/string.h"
#include "peru/win32/utf8_text.h"

namespace {

std::string utf8Of(const char16_t* text) {
    return text == nullptr ? std::string() : peru::win32::toUTF8Bytes(peru::String(text));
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
