// peru/win32/command_line.h: the argument text of a child process split
// into its arguments, as a Windows program splits its command line.
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32 {

/// Splits UTF-8 argument text by the Windows rules: blanks and tabs part
/// arguments outside double quotes; a double quote opens or closes a quoted
/// part; inside one, two double quotes give one literal double quote and
/// close it; 2n backslashes before a double quote give n backslashes, 2n+1
/// give n backslashes and a literal double quote; other backslashes are
/// literal. `""` alone is one empty argument. No other character (";", "$",
/// "`", "|", "*") has any meaning.
PERU_EXPORT std::vector<std::string> splitCommandLineArguments(const std::string& text);

/// The inverse of the splitting: `argument` as one argument of argument
/// text, in double quotes, with backslashes before a double quote doubled and
/// every double quote escaped, so that splitting gives it back unchanged.
PERU_EXPORT std::string quoteCommandLineArgument(const std::string& argument);

}  // namespace peru::win32
