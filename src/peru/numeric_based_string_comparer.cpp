// peru/numeric_based_string_comparer.cpp: the natural order of names.
#include "peru/numeric_based_string_comparer.h"

#include <cstddef>
#include <vector>

#include "peru/case_tables.h"
#include "peru/char_cursor.h"
#include "peru/global_obj_factory.h"
#include "peru/string.h"

namespace peru {

namespace {

/// A maximal run of digits or of other characters, as a range of indexes
/// into the decoded characters of its string.
struct SPart {
    bool digits;
    size_t firstChar;
    size_t endChar;
};

bool isDigit(uint32_t c) { return c >= '0' && c <= '9'; }

/// The runs of `text`, and its characters into `chars`.
std::vector<SPart> splitParts(const IString& text, std::vector<uint32_t>& chars) {
    std::vector<SPart> parts;
    chars.reserve(text.getLength());
    CCharCursor cursor;
    cursor.startOver(text);
    uint32_t c;
    while (cursor.next(c)) {
        bool digit = isDigit(c);
        if (parts.empty() || parts.back().digits != digit)
            parts.push_back(SPart{digit, chars.size(), chars.size()});
        chars.push_back(c);
        parts.back().endChar = chars.size();
    }
    return parts;
}

/// Compares two digit runs by value, exactly at any length: leading zeros
/// are skipped, then the longer run is the larger, then the first digit
/// that differs decides.
int compareDigitRuns(const std::vector<uint32_t>& a, const SPart& p, const std::vector<uint32_t>& b,
                     const SPart& q) {
    size_t i = p.firstChar;
    size_t j = q.firstChar;
    while (i < p.endChar && a[i] == '0')
        ++i;
    while (j < q.endChar && b[j] == '0')
        ++j;
    size_t lengthA = p.endChar - i;
    size_t lengthB = q.endChar - j;
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    for (; i < p.endChar; ++i, ++j) {
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
    }
    return 0;
}

/// Compares two runs of other characters as the strings' `compare` and
/// `compareIgnoreCase` compare whole texts: code point by code point (after
/// the simple lower-case mapping when `ignoreCase`), a run that ends first
/// coming first. Done here on the decoded characters rather than on slices,
/// which would cost two string objects per pair.
int compareTextRuns(const std::vector<uint32_t>& a, const SPart& p, const std::vector<uint32_t>& b,
                    const SPart& q, bool ignoreCase) {
    size_t i = p.firstChar;
    size_t j = q.firstChar;
    for (; i < p.endChar && j < q.endChar; ++i, ++j) {
        uint32_t x = a[i];
        uint32_t y = b[j];
        if (ignoreCase) {
            x = static_cast<uint32_t>(toLowerCaseChar(static_cast<int32_t>(x)));
            y = static_cast<uint32_t>(toLowerCaseChar(static_cast<int32_t>(y)));
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < p.endChar)
        return 1;
    return j < q.endChar ? -1 : 0;
}

P<CNumericBasedStringComparer> createDefault() {
    return newObject<CNumericBasedStringComparer>(true);
}

}  // namespace

CNumericBasedStringComparer::CNumericBasedStringComparer(bool ignoreCase)
    : m_ignoreCase(ignoreCase) {}

CNumericBasedStringComparer::~CNumericBasedStringComparer() = default;

IStringComparer* CNumericBasedStringComparer::getDefault() {
    static char key;
    return getGlobalObject<CNumericBasedStringComparer>(&key, &createDefault).get();
}

int CNumericBasedStringComparer::compare(const String& first, const String& second) const {
    int whole = m_ignoreCase ? first->compareIgnoreCase(second.get(), 0, -1)
                             : first->compare(second.get(), 0, -1);
    if (whole == 0)
        return 0;

    std::vector<uint32_t> charsA, charsB;
    std::vector<SPart> partsA = splitParts(*first.get(), charsA);
    std::vector<SPart> partsB = splitParts(*second.get(), charsB);
    size_t pairs = partsA.size() < partsB.size() ? partsA.size() : partsB.size();
    for (size_t k = 0; k < pairs; ++k) {
        const SPart& p = partsA[k];
        const SPart& q = partsB[k];
        int order;
        if (p.digits && q.digits) {
            order = compareDigitRuns(charsA, p, charsB, q);
        } else if (p.digits != q.digits) {
            // Numbers sort before text.
            order = p.digits ? -1 : 1;
        } else {
            order = compareTextRuns(charsA, p, charsB, q, m_ignoreCase);
        }
        if (order != 0)
            return order;
    }
    return static_cast<int>(partsA.size()) - static_cast<int>(partsB.size());
}

}  // namespace peru
