// med/app/project_argument.cpp: the "-open" scan.
#include "med/app/project_argument.h"

namespace med {

// Turns the raw argument vector into toolkit strings and finds the project path among them.
wxString findProjectArgument(const wxArrayString& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].Lower() == "-open")
            return i + 1 < arguments.size() ? arguments[i + 1] : wxString();
    }
    return wxString();
}

wxArrayString argumentsOf(int argc, const char* const* argv) {
    wxArrayString arguments;
    // Bytes that are not valid UTF-8 become an empty string that still takes its place, so indexes
    // match argv.
    for (int i = 0; i < argc && argv[i]; ++i)
        arguments.push_back(wxString::FromUTF8(argv[i]));
    return arguments;
}

}  // namespace med
