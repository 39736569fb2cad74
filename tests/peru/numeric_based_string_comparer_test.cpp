#include "peru/numeric_based_string_comparer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/p.h"
#include "peru/string.h"
#include "support/string_printer.h"

namespace peru {
namespace {

int sign(int value) { return (value > 0) - (value < 0); }

TEST(CNumericBasedStringComparerTest, OrdersNamesByTheValueOfTheirDigitRuns) {
    P<CNumericBasedStringComparer> exact = newObject<CNumericBasedStringComparer>(false);
    IStringComparer* byDefault = CNumericBasedStringComparer::getDefault();
    struct SCase {
        const char* first;
        const char* second;
        int withDefault;  // sign of the answer, ignoring case
        int exactCase;    // sign of the answer, with case
    };
    const SCase cases[] = {
        {"file2", "file10", -1, -1},
        {"file10", "file9", 1, 1},
        {"file007", "file7", 0, 0},
        {"File2", "file10", -1, -1},
        {"file2", "File10", -1, 1},
        {"1a", "a", -1, -1},
        {"a", "1a", 1, 1},
        {"10", "10a", -1, -1},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"Photo Album 3.JPG", "photo album 3.jpg", 0, -1},
        {"img9.png", "img10.jpg", -1, -1},
        {"img10.png", "img10.jpg", 1, 1},
        {"a1b2", "a1b10", -1, -1},
        {"a01b", "a1c", -1, -1},
        {"x99999999999999999999", "x100000000000000000000", -1, -1},
        {"1672531200124.jpg", "1672531200123.jpg", 1, 1},
        {"v4294967296", "v4294967295", 1, 1},
        // Only ASCII digits make digit runs.
        {"a\xd9\xa2", "a\xd9\xa1", 1, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        String first = String::fromUTF8(cases[i].first, -1);
        String second = String::fromUTF8(cases[i].second, -1);
        EXPECT_EQ(sign(byDefault->compare(first, second)), cases[i].withDefault) << "case " << i;
        EXPECT_EQ(sign(byDefault->compare(second, first)), -cases[i].withDefault) << "case " << i;
        EXPECT_EQ(sign(exact->compare(first, second)), cases[i].exactCase) << "case " << i;
    }
}

TEST(CNumericBasedStringComparerTest, DefaultIsSharedAndSortsFileNames) {
    EXPECT_EQ(CNumericBasedStringComparer::getDefault(), CNumericBasedStringComparer::getDefault());

    std::vector<std::string> names = {"img12.jpg", "IMG2.jpg", "img1.jpg", "Img10.jpg",
                                      "img1a.jpg", "folder",   "2020",     "100"};
    std::vector<String> strings;
    for (const std::string& name : names)
        strings.push_back(String::fromUTF8(name.c_str(), -1));
    IStringComparer* comparer = CNumericBasedStringComparer::getDefault();
    std::sort(strings.begin(), strings.end(),
              [&](const String& a, const String& b) { return comparer->compare(a, b) < 0; });
    std::vector<std::string> sorted;
    for (const String& s : strings)
        sorted.push_back(utf8Of(s));
    EXPECT_EQ(sorted, (std::vector<std::string>{"100", "2020", "folder", "img1.jpg", "img1a.jpg",
                                                "IMG2.jpg", "Img10.jpg", "img12.jpg"}));
}

}  // namespace
}  // namespace peru
