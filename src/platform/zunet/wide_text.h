// platform/zunet/wide_text.h: the library's wide texts (wchar_t, UTF-32)
// and its copies handed to the caller.
#pragma once

#include <cwchar>
#include <string>

namespace zunet {

/// UTF-8 of a wide text; null counts as empty, code points that are no
/// characters become U+FFFD.
std::string toUtf8(const wchar_t* text);
/// The wide text of UTF-8 (invalid sequences become U+FFFD).
std::wstring toWide(const std::string& text);

/// Copies the caller frees with `zunet_FreeWideString` / `zunet_FreeString`;
/// null when out of memory.
wchar_t* copyForCaller(const std::wstring& text);
char* copyForCaller(const std::string& text);

}  // namespace zunet
