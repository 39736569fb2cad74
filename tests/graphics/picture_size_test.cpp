// The sizes TIFF headers declare, classic and BigTIFF in both byte orders, built byte by
// byte here, and the headers that must be refused before any decoder sees them.
#include "graphics/picture_size.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace graphics {
namespace {

/// A TIFF whose first directory holds `entries` (tag, type, value), placed after `gap`
/// bytes of pixel data; `big` makes a BigTIFF.
class CTiffBytes {
public:
    struct SEntry {
        uint16_t tag, type;
        uint64_t value;
        uint64_t count = 1;
    };
    CTiffBytes(bool little, bool big) : m_little(little), m_big(big) {}

    std::vector<unsigned char> make(const std::vector<SEntry>& entries, size_t gap = 4) const {
        std::vector<unsigned char> out;
        out.push_back(m_little ? 'I' : 'M');
        out.push_back(m_little ? 'I' : 'M');
        put(out, m_big ? 43 : 42, 2);
        const size_t header = m_big ? 16 : 8;
        if (m_big) {
            put(out, 8, 2);
            put(out, 0, 2);
        }
        put(out, header + gap, m_big ? 8 : 4);
        out.resize(header + gap, 0x55);
        put(out, entries.size(), m_big ? 8 : 2);
        for (const SEntry& e : entries) {
            put(out, e.tag, 2);
            put(out, e.type, 2);
            put(out, e.count, m_big ? 8 : 4);
            // A value smaller than its field sits at the field's start.
            const size_t field = m_big ? 8 : 4;
            const size_t size = e.type == 3 ? 2 : e.type == 16 ? 8 : 4;
            put(out, e.value, size);
            for (size_t i = size; i < field; ++i)
                out.push_back(0);
        }
        put(out, 0, m_big ? 8 : 4);  // no next directory
        return out;
    }

private:
    void put(std::vector<unsigned char>& out, uint64_t value, size_t size) const {
        for (size_t i = 0; i < size; ++i)
            out.push_back(static_cast<unsigned char>(value >> (8 * (m_little ? i : size - 1 - i))));
    }
    bool m_little, m_big;
};

TEST(PictureSizeTest, TiffSizesComeFromTheFirstDirectoryInEitherByteOrder) {
    struct SCase {
        bool little, big;
        uint16_t widthType, heightType;
    } cases[] = {
        {true, false, 3, 3},  {false, false, 3, 4}, {true, false, 4, 4},
        {false, false, 4, 3}, {true, true, 16, 3},  {false, true, 4, 16},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // Other tags around the two sizes, as a writer puts them.
        const std::vector<unsigned char> bytes =
            CTiffBytes(c.little, c.big)
                .make(
                    {{254, 4, 0}, {256, c.widthType, 640}, {257, c.heightType, 480}, {258, 3, 8}});
        int64_t width = 0, height = 0;
        ASSERT_TRUE(readPictureSize(bytes.data(), bytes.size(), width, height)) << i;
        EXPECT_EQ(640, width) << i;
        EXPECT_EQ(480, height) << i;
        EXPECT_TRUE(isPictureWithinBudget(bytes.data(), bytes.size())) << i;
    }
}

TEST(PictureSizeTest, TiffHeadersThatCannotBeTrustedAreRefused) {
    const CTiffBytes classic(true, false), big(false, true);
    auto cut = [](std::vector<unsigned char> bytes, size_t drop) {
        bytes.resize(bytes.size() - drop);
        return bytes;
    };
    std::vector<unsigned char> pastEnd = classic.make({{256, 3, 64}, {257, 3, 64}});
    pastEnd[4] = 0xF0;  // the directory far after the file's end
    std::vector<unsigned char> wrap = big.make({{256, 4, 64}, {257, 4, 64}});
    for (size_t i = 8; i < 16; ++i)
        wrap[i] = 0xFF;  // an offset that wraps around
    std::vector<unsigned char> manyEntries = classic.make({{256, 3, 64}, {257, 3, 64}});
    manyEntries[12] = 0xFF;  // more entries than the file holds
    std::vector<unsigned char> badBig = big.make({{256, 4, 64}, {257, 4, 64}});
    badBig[5] = 4;  // BigTIFF offsets are 8 bytes
    const struct SCase {
        const char* what;
        std::vector<unsigned char> bytes;
        bool readable;
    } cases[] = {
        {"100000 x 100000 pixels", classic.make({{256, 4, 100000}, {257, 4, 100000}}), true},
        {"a BigTIFF of 2^40 x 1", big.make({{256, 16, uint64_t(1) << 40}, {257, 3, 1}}), true},
        {"a later, larger height", classic.make({{256, 3, 64}, {257, 3, 64}, {257, 4, 1u << 30}}),
         true},
        {"directory past the end", pastEnd, false},
        {"directory offset that wraps", wrap, false},
        {"more entries than bytes", manyEntries, false},
        {"directory cut short", cut(classic.make({{256, 3, 64}, {257, 3, 64}}), 10), false},
        {"no height", classic.make({{256, 3, 64}}), false},
        {"a width of two values", classic.make({{256, 3, 64, 2}, {257, 3, 64}}), false},
        {"a width as text", classic.make({{256, 2, 64}, {257, 3, 64}}), false},
        {"a LONG8 in a classic TIFF", classic.make({{256, 16, 64}, {257, 3, 64}}), false},
        {"BigTIFF of 4-byte offsets", badBig, false},
        {"a zero width", classic.make({{256, 3, 0}, {257, 3, 64}}), true},
        {"version 41", {'I', 'I', 41, 0, 8, 0, 0, 0, 0, 0}, false},
    };
    for (const SCase& c : cases) {
        int64_t width = 0, height = 0;
        EXPECT_EQ(c.readable, readPictureSize(c.bytes.data(), c.bytes.size(), width, height))
            << c.what;
        EXPECT_FALSE(isPictureWithinBudget(c.bytes.data(), c.bytes.size())) << c.what;
    }
}

TEST(PictureSizeTest, SidesBeyondTheBudgetNeverWrapIntoIt) {
    // Two 32-bit sides whose product does not fit 64 bits; wrapped, it read as negative and
    // so as within the budget.
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    png.insert(png.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 8, 2, 0, 0, 0});
    EXPECT_FALSE(isPictureWithinBudget(png.data(), png.size()));
    const std::vector<unsigned char> tiff =
        CTiffBytes(false, true).make({{256, 16, uint64_t(1) << 40}, {257, 16, uint64_t(1) << 40}});
    EXPECT_FALSE(isPictureWithinBudget(tiff.data(), tiff.size()));
}

}  // namespace
}  // namespace graphics
