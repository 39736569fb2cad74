// images/freeimage/file_url.cpp: path to URL text.
#include "images/freeimage/file_url.h"

#include <algorithm>

#include "peru/string.h"
#include "peru/win32/utf8_text.h"

namespace freeimage {

std::string pathToFileURL(const std::u16string& path) {
    std::string text = peru::win32::toUTF8Bytes(
        peru::String::fromUTF16(path.data(), static_cast<int>(path.size())));
    if (!text.empty() && text[0] == '/')
        return "file://" + text;  // a backslash is an ordinary character here
    std::string url = text.size() >= 2 && text[0] == '\\' && text[1] == '\\' ? "file:" : "file:///";
    std::replace(text.begin(), text.end(), '\\', '/');
    return url + text;
}

}  // namespace freeimage
