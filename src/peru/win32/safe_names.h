// peru/win32/safe_names.h: making file names and paths safe to create on any
// of the file systems a project may travel to.
#pragma once

#include <string_view>

#include "peru/string.h"

namespace peru::win32 {

/// Characters no file name may hold: those Windows file systems refuse
/// (< > : " / \ | ? *), tab, line feed, carriage return, and NUL, which no
/// Linux name may hold.
inline constexpr std::string_view kFileNameForbidden{"<>:\"/\\|?*\t\n\r\0", 13};
/// The same without "/", which separates the folders of a path.
inline constexpr std::string_view kPathForbidden{"<>:\"\\|?*\t\n\r\0", 12};

/// False when `c` is one of `forbidden`; an empty set allows everything.
PERU_EXPORT bool isAllowedCharacter(char32_t c, std::string_view forbidden);

/// `text` with every character of `forbidden` replaced by `replacement`: an
/// empty replacement drops it, the null String writes it as "%" and two
/// upper-case hexadecimal digits. With `keepDriveColon` a ":" at the drive
/// position stays (index 1, or 2 when the text begins with "/").
PERU_EXPORT String replaceForbiddenCharacters(const String& text, std::string_view forbidden,
                                              const String& replacement, bool keepDriveColon);

}  // namespace peru::win32
