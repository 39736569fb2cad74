// Tests of the MIME type: texts, extensions through the table, and refusals.
#include "peru/mime_type.h"

#include <iterator>

#include <gtest/gtest.h>

#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CMimeTypeTest, ReadsTextsAndExtensions) {
    struct Case {
        const char* text;
        const char* description;
    } cases[] = {
        {".JPG", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".tlmaudio", "audio/ogg"},
        {".m2ts", "video/bluray-video"},
        {".mts", "video/bluray-video"},
        // Listed twice; the later pair wins.
        {".dvr-ms", "video/mpeg"},
        {".so", "application/octet-stream"},
        {".ac3", "audio/ac3"},
        {".nsc", "application/x-conference"},
        {"text/plain", "text/plain"},
        {"/plain", "/plain"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CMimeType type{String(cases[i].text)};
        EXPECT_EQ(utf8Of(type.getDescription()), cases[i].description) << "case " << i;
    }
    CMimeType jpeg{String(".JPG")};
    EXPECT_EQ(jpeg.getType(), String("image"));
    EXPECT_EQ(jpeg.getSubtype(), String("jpeg"));
    EXPECT_TRUE(CMimeType{String("/plain")}.getType()->isNull());
    CMimeType copy(jpeg);
    EXPECT_EQ(copy.getDescription(), jpeg.getDescription());
}

TEST(CMimeTypeTest, DefaultIsEmpty) {
    CMimeType empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.getType()->isNull());
    EXPECT_EQ(empty.getDescription(), String("/"));
    EXPECT_FALSE(CMimeType{String("a/b")}.isEmpty());
}

TEST(CMimeTypeTest, RefusesIncompleteTypes) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"text", "Incomplete Mimetype: text"}, {"a/b/c", "Incomplete Mimetype: a/b/c"},
        {".qqq", "Incomplete Mimetype: "},     {".J\xC3\x89G", "Incomplete Mimetype: "},
        {"", "Incomplete Mimetype: "},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        String text = lumi_test::errorTextOf<CException>(
            [&] { CMimeType{String::fromUTF8(cases[i].text, -1)}; });
        EXPECT_EQ(utf8Of(text), cases[i].message) << "case " << i;
    }
}

}  // namespace
}  // namespace peru
