// Which base64 sections a document's text gives up before parsing.
#include "graphics/cdata_lifting.h"

#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace graphics::test {
namespace {

TEST(CDataLiftingTest, LiftsOnlyLargePlainSections) {
    // Forty bytes clear the minimum of 32 passed below, so a row built on this text that lifts
    // nothing is refused for another reason; only the "short" row fails on size.
    const std::string big(40, 'A');
    struct Case {
        std::string text;
        size_t lifted;  // sections lifted with a minimum of 32 bytes
    } cases[] = {
        {"<a><![CDATA[" + big + "]]></a>", 1},
        {"<a><![CDATA[" + big + "]]><![CDATA[" + big + "  ]]></a>", 2},
        {"<a><![CDATA[short]]></a>", 0},
        {"<a><![CDATA[" + big + "\n]]></a>", 0},        // a line break: rows would move
        {"<a><![CDATA[" + big + "\xc3\xa9]]></a>", 0},  // not ASCII
        {"<a><![CDATA[" + big + "</a>", 0},             // never closed
        {"<a>lumivista.lifted-cdata.0<![CDATA[" + big + "]]></a>", 0},  // marker present
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The count is asserted, not expected, because sections[0] is read further down and must
        // exist.
        const SLiftedText lifted = liftCDataSections(cases[i].text, 32);
        ASSERT_EQ(lifted.sections.size(), cases[i].lifted) << i;
        // With nothing lifted, the reduced text is empty rather than a copy of the input.
        if (cases[i].lifted == 0) {
            EXPECT_TRUE(lifted.reduced.empty()) << i;
            continue;
        }
        EXPECT_EQ(lifted.sections[0], big) << i;
        EXPECT_EQ(lifted.reduced.find(big), std::string::npos) << i;
        // The 12 leading and 7 trailing characters are the tags and CDATA delimiters: only the
        // content between them is replaced.
        EXPECT_EQ(lifted.reduced.substr(0, 12), "<a><![CDATA[") << i;
        EXPECT_EQ(lifted.reduced.substr(lifted.reduced.size() - 7), "]]></a>") << i;
    }
}

TEST(CDataLiftingTest, MarkersMapBackToTheirSections) {
    const std::string big(40, 'B');
    // The extra C makes the sections differ (40 and 41 bytes), so swapped indexes would show.
    const std::string text = "<a><![CDATA[" + big + "]]><![CDATA[" + big + "C]]></a>";
    const SLiftedText lifted = liftCDataSections(text, 32);
    ASSERT_EQ(lifted.sections.size(), 2u);
    EXPECT_EQ(liftedSectionOf("lumivista.lifted-cdata.1", lifted), 1);
    EXPECT_EQ(lifted.sections[1], big + "C");
    // With two sections the valid indexes are 0 and 1; an index past the end, missing, negative or
    // followed by other characters gives -1, as does ordinary content.
    for (const char* other : {"lumivista.lifted-cdata.2", "lumivista.lifted-cdata.", "BBBB",
                              "lumivista.lifted-cdata.1x", "lumivista.lifted-cdata.-1"})
        EXPECT_EQ(liftedSectionOf(other, lifted), -1) << other;
}

}  // namespace
}  // namespace graphics::test
