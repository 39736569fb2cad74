// Base64 of toolkit streams.
#include "peru/wxutil/stream_base64.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace wxutil {
namespace {

// Delivers at most three bytes per read, as pipes and sockets may.
class CTrickleStream : public wxMemoryInputStream {
public:
    CTrickleStream(const char* data, size_t size) : wxMemoryInputStream(data, size) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        // "hello world" therefore arrives as 3, 3, 3 and 2 bytes.
        return wxMemoryInputStream::OnSysRead(buffer, size < 3 ? size : 3);
    }
};

// Two bytes would normally encode as "YWI=", and here the "=" is left off.
TEST(StreamBase64Test, EncodesTheWholeStreamWithoutPadding) {
    struct {
        const char* bytes;
        const char* text;
    } cases[] = {{"abc", "YWJj"}, {"ab", "YWI"}, {"", ""}, {"hello world", "aGVsbG8gd29ybGQ"}};
    for (const auto& test : cases) {
        wxMemoryInputStream stream(test.bytes, strlen(test.bytes));
        // The old text must be replaced, not appended to, and an empty stream must clear it as
        // well.
        wxString out = "old";
        readStreamBase64(stream, out);
        EXPECT_EQ(out, test.text) << test.bytes;
    }
}

// A reader that took the first short read for the end of the stream would return just "aGVs", the
// encoding of "hel".
TEST(StreamBase64Test, ShortReadsAreReadOn) {
    CTrickleStream stream("hello world", 11);
    wxString out;
    readStreamBase64(stream, out);
    EXPECT_EQ(out, "aGVsbG8gd29ybGQ");
}

}  // namespace
}  // namespace wxutil
