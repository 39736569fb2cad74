// graphics/components/unicode_subsets.cpp
#include "graphics/components/unicode_subsets.h"

#include <iterator>

namespace graphics::components {

namespace {

// Maps character codes to named ranges through one constant table, which getUnicodeSubsets exposes
// whole and findUnicodeSubset searches. The rows ascend and do not overlap, so a code belongs to
// at most one row. A row's index is what the search returns, so inserting or moving rows changes
// the results for callers that keep an index.
const SUnicodeSubset kSubsets[] = {
    {"Basic Latin", 0x0000, 0x007E},
    {"Latin-1 Supplement", 0x00A0, 0x00FF},
    {"Latin Extended-A", 0x0100, 0x017F},
    {"Latin Extended-B", 0x0180, 0x024F},
    {"IPA Extensions", 0x0250, 0x02AF},
    {"Spacing Modifier Letters", 0x02B0, 0x02FF},
    {"Combining Diacritical Marks", 0x0300, 0x036F},
    {"Basic Greek", 0x0370, 0x03CF},
    {"Greek Symbols and Coptic", 0x03D0, 0x03FF},
    {"Cyrillic", 0x0400, 0x04FF},
    {"Armenian", 0x0530, 0x058F},
    {"Hebrew Extended", 0x0590, 0x05CF},
    {"Basic Hebrew", 0x05D0, 0x05FF},
    {"Basic Arabic", 0x0600, 0x0652},
    {"Arabic Extended", 0x0653, 0x06FF},
    {"Devanagari", 0x0900, 0x097F},
    {"Bengali", 0x0980, 0x09FF},
    {"Gurmukhi", 0x0A00, 0x0A7F},
    {"Gujarati", 0x0A80, 0x0AFF},
    {"Oriya", 0x0B00, 0x0B7F},
    {"Tamil", 0x0B80, 0x0BFF},
    {"Telugu", 0x0C00, 0x0C7F},
    {"Kannada", 0x0C80, 0x0CFF},
    {"Malayalam", 0x0D00, 0x0D7F},
    {"Thai", 0x0E00, 0x0E7F},
    {"Lao", 0x0E80, 0x0EFF},
    {"Georgian Extended", 0x10A0, 0x10CF},
    {"Basic Georgian", 0x10D0, 0x10FF},
    {"Hangul Jamo", 0x1100, 0x11FF},
    {"Latin Extended Additional", 0x1E00, 0x1EFF},
    {"Greek Extended", 0x1F00, 0x1FFF},
    {"General Punctuation", 0x2000, 0x206F},
    {"Superscripts and Subscripts", 0x2070, 0x209F},
    {"Currency Symbols", 0x20A0, 0x20CF},
    {"Combining Diacritical Marks for Symbols", 0x20D0, 0x20FF},
    {"Letterlike Symbols", 0x2100, 0x214F},
    {"Number Forms", 0x2150, 0x218F},
    {"Arrows", 0x2190, 0x21FF},
    {"Mathematical Operators", 0x2200, 0x22FF},
    {"Miscellaneous Technical", 0x2300, 0x23FF},
    {"Control Pictures", 0x2400, 0x243F},
    {"Optical Character Recognition", 0x2440, 0x245F},
    {"Enclosed Alphanumerics", 0x2460, 0x24FF},
    {"Box Drawing", 0x2500, 0x257F},
    {"Block Elements", 0x2580, 0x259F},
    {"Geometric Shapes", 0x25A0, 0x25FF},
    {"Miscellaneous Symbols", 0x2600, 0x26FF},
    {"Dingbats", 0x2700, 0x27BF},
    {"CJK Symbols and Punctuation", 0x3000, 0x303F},
    {"Hiragana", 0x3040, 0x309F},
    {"Katakana", 0x30A0, 0x30FF},
    {"Bopomofo", 0x3100, 0x312F},
    {"Hangul Compatibility Jamo", 0x3130, 0x318F},
    {"CJK Miscellaneous", 0x3190, 0x319F},
    {"Enclosed CJK", 0x3200, 0x32FF},
    {"CJK Compatibility", 0x3300, 0x33FF},
    {"CJK Unified Ideographs Extension A", 0x3400, 0x4DB5},
    {"CJK Unified Ideographs", 0x4E00, 0x9FFF},
    {"Hangul Syllables", 0xAC00, 0xD7A3},
    {"Private Use Area", 0xE000, 0xF8FF},
    {"CJK Compatibility Ideographs", 0xF900, 0xFAFF},
    {"Alphabetic Presentation Forms", 0xFB00, 0xFB4F},
    {"Arabic Presentation Forms-A", 0xFB50, 0xFDFF},
    {"Combining Half Marks", 0xFE20, 0xFE2F},
    {"CJK Compatibility Forms", 0xFE30, 0xFE4F},
    {"Small Form Variants", 0xFE50, 0xFE6F},
    {"Arabic Presentation Forms-B", 0xFE70, 0xFEFE},
    {"Specials", 0xFEFF, 0xFEFF},
    {"Halfwidth and Fullwidth Forms", 0xFF00, 0xFFEF},
    {"Specials", 0xFFF0, 0xFFFD},
};

}  // namespace

// The caller gets a pointer into static storage: it stays valid for the whole run and must not be
// freed. Names do not identify a row, since "Specials" occurs twice, once for 0xFEFF alone and
// once for 0xFFF0 to 0xFFFD.
const SUnicodeSubset* getUnicodeSubsets(size_t& count) {
    count = std::size(kSubsets);
    return kSubsets;
}

// Walks the table from the top and compares both ends inclusively. For example, 0x0416 passes rows
// 0 to 8 and stops at row 9, Cyrillic, as 0x0400 <= 0x0416 <= 0x04FF.
int findUnicodeSubset(int code) {
    for (size_t row = 0; row < std::size(kSubsets); ++row)
        if (kSubsets[row].first <= code && code <= kSubsets[row].last)
            return static_cast<int>(row);
    // Reached for negative codes, for codes above 0xFFFD and for the gaps between rows, such as
    // 0x007F to 0x009F or 0x0500 to 0x052F.
    return -1;
}

}  // namespace graphics::components
