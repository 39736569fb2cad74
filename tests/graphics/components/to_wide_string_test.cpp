// Built-in label texts go through the language manager's cache: without a
// translation the text comes back as given, the same cached text each time.
#include "graphics/components/to_wide_string.h"

#include <gtest/gtest.h>

namespace graphics::components {
namespace {

TEST(ToWideStringTest, AnUntranslatedTextComesBackCachedAsItWas) {
    const wxString& first = toWideString("Insert \xc3\xa4");
    EXPECT_EQ(first, wxString::FromUTF8("Insert \xc3\xa4"));
    EXPECT_EQ(&first, &toWideString("Insert \xc3\xa4"));
}

}  // namespace
}  // namespace graphics::components
