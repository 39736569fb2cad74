// The response-header parser line by line: status lines it reads and
// refuses, and field lines it keeps, ignores and joins by name.
#include "web/http_header.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/win32/utf8_text.h"
#include "web/http_client.h"

namespace curlpp::http {
namespace {

using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// Feeds each line to a new header as its first line, which is read as the status line. The table
// fixes the rules: the version is 1.0 or 1.1, and the code needs a space after it even when no
// reason follows, so "HTTP/1.1 302 \r\n" passes and "HTTP/1.1 200\r\n" throws. The line end may be
// missing, and a code too large for 32 bits throws.
TEST(CHTTPHeaderTest, ReadsStatusLinesAndRefusesOthers) {
    const struct {
        const char* line;
        int status;  // -1: a parser error
        const char* reason;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\n", 200, "OK"},
        {"HTTP/1.0 404 Not Found\r\n", 404, "Not Found"},
        {"HTTP/1.1 302 \r\n", 302, ""},
        {"HTTP/1.1 100 Continue", 100, "Continue"},
        {"HTTP/1.1 200OK\r\n", -1, ""},
        {"HTTP/2 200\r\n", -1, ""},
        {"HTTP/1.1 200\r\n", -1, ""},
        {"HTTP/1.2 200 OK\r\n", -1, ""},
        {"HTTP/1.1 2000000000000 OK\r\n", -1, ""},
        {"", -1, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << cases[i].line);
        peru::P<CHTTPHeader> header = peru::newObject<CHTTPHeader>();
        if (cases[i].status < 0) {
            EXPECT_THROW(header->parseLine(fromUTF8Bytes(cases[i].line)), peru::CException);
            continue;
        }
        header->parseLine(fromUTF8Bytes(cases[i].line));
        EXPECT_EQ(cases[i].status, header->getStatusCode());
        EXPECT_EQ(cases[i].reason, toUTF8Bytes(header->getReasonPhrase()));
    }
}

// Runs one header through a whole response, status line first, then looks the fields up in other
// spellings of their names.
TEST(CHTTPHeaderTest, KeepsFieldsByNameIgnoringCase) {
    peru::P<CHTTPHeader> header = peru::newObject<CHTTPHeader>();
    for (const char* line : {"HTTP/1.1 201 Created\r\n", "location: https://h/upload?id=1\r\n",
                             "X-Spaced: \t value \r\n", "X-Empty:\r\n", ": nameless\r\n",
                             "X-Twice: first\r\n", "X-TWICE: second\r\n", "\r\n"}) {
        header->parseLine(fromUTF8Bytes(line));
    }
    // Blanks and tabs before a value are dropped but those after it stay, so ": \t value \r\n"
    // gives "value ". The second X-Twice replaces the first. Empty, nameless and missing fields
    // all read as "".
    const struct {
        const char* name;
        const char* value;
    } fields[] = {
        {"Location", "https://h/upload?id=1"},
        {"LOCATION", "https://h/upload?id=1"},
        {"x-spaced", "value "},
        {"X-Empty", ""},
        {"", ""},
        {"X-Twice", "second"},
        {"Missing", ""},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.value, toUTF8Bytes(header->getField(fromUTF8Bytes(field.name))));
    }
    EXPECT_EQ(201, header->getStatusCode());
    // An empty name before the colon was accepted above; a line with no colon at all throws.
    EXPECT_THROW(header->parseLine(fromUTF8Bytes("NoColon\r\n")), peru::CException);
}

TEST(CHTTPFormTest, FormCodesHaveTheirTexts) {
    EXPECT_EQ("OK", toUTF8Bytes(formCodeText(0)));
    EXPECT_EQ("Option Twice", toUTF8Bytes(formCodeText(2)));
    EXPECT_EQ("Disable", toUTF8Bytes(formCodeText(7)));
    // A try block instead of EXPECT_THROW, because the error's text and type are checked too.
    try {
        formCodeText(8);
        ADD_FAILURE() << "an unknown code has a text";
    } catch (const peru::CException& error) {
        EXPECT_EQ("Unknown CURLFORMCode (8)", toUTF8Bytes(error.getText()));
        EXPECT_EQ("", toUTF8Bytes(error.getType()));
    }
}

}  // namespace
}  // namespace curlpp::http
