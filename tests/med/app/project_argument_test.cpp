// The "-open" scan over the program's arguments.
#include "med/app/project_argument.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ProjectArgumentTest, TakesTheArgumentAfterTheFirstOpenInAnyCase) {
    struct SCase {
        std::vector<const char*> arguments;
        const char* project;
    };
    // The scan includes index 0, as {"-open", "first"} shows. An "-open" with nothing behind it
    // gives the same empty string as no "-open", and of two the first decides: "x", not "y".
    const SCase cases[] = {
        {{"lumivista", "-OPEN", "/home/a/show.sedprj"}, "/home/a/show.sedprj"},
        {{"lumivista", "-open"}, ""},
        {{"lumivista", "a", "-open", "x", "-open", "y"}, "x"},
        {{"-open", "first"}, "first"},
        {{"lumivista", "show.sedprj"}, ""},
        {{"lumivista", "-Open", "Ünïcödé.sedprj"}, "Ünïcödé.sedprj"},
        {{}, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // For the last case the count is 0 and data() of the empty vector may be null, so
        // argumentsOf must not read the pointer then.
        const wxArrayString arguments =
            med::argumentsOf(static_cast<int>(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(wxString::FromUTF8(c.project), med::findProjectArgument(arguments))
            << "case " << i;
    }
}

}  // namespace
