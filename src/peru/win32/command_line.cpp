// peru/win32/command_line.cpp: splitting argument text.
#include "peru/win32/command_line.h"

namespace peru::win32 {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> splitCommandLineArguments(const std::string& text) {
    std::vector<std::string> arguments;
    size_t i = 0;
    size_t size = text.size();
    while (i < size) {
        while (i < size && isBlank(text[i]))
            ++i;
        if (i >= size)
            break;
        std::string argument;
        bool quoted = false;
        while (i < size && (quoted || !isBlank(text[i]))) {
            if (text[i] == '\\') {
                size_t backslashes = 0;
                while (i < size && text[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                if (i < size && text[i] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                    // An even count leaves the quote to the branch below.
                } else {
                    argument.append(backslashes, '\\');
                }
            } else if (text[i] == '"') {
                ++i;
                if (quoted && i < size && text[i] == '"') {
                    // "" inside quotes: a literal quote that ends the quoted part.
                    argument += '"';
                    ++i;
                    quoted = false;
                } else {
                    quoted = !quoted;
                }
            } else {
                argument += text[i++];
            }
        }
        arguments.push_back(argument);
    }
    return arguments;
}

std::string quoteCommandLineArgument(const std::string& argument) {
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a double quote: double them there.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows: the trailing backslashes are doubled too.
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

}  // namespace peru::win32
