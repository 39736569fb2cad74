// The responses without a transfer: the body text read in pieces from the
// start while the position stays, and the JSON response's finishing.
#include "web/http_response.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/memory_io_stream.h"
#include "peru/win32/utf8_text.h"
#include "web/json_response.h"

namespace curlpp::http {
namespace {

using peru::win32::toUTF8Bytes;

/// A memory stream that writes down the size of every read.
class CCountingStream : public peru::CMemoryIOStream {
public:
    // Notes the size asked for, not the size delivered, and leaves the read itself to the base
    // class so the position moves as usual.
    int32_t read(void* buffer, int32_t n) override {
        reads.push_back(n);
        return CMemoryIOStream::read(buffer, n);
    }
    std::vector<int32_t> reads;
};

TEST(CHTTPResponseTest, BodyTextIsReadInPiecesAndLeavesThePosition) {
    peru::P<CCountingStream> body = peru::newObject<CCountingStream>();
    peru::P<CHTTPResponse> response = peru::newObject<CHTTPResponse>(body);
    std::string bytes;
    // The letters repeat every 26 bytes, which does not divide 1024, so a lost or repeated piece
    // of that size would shift the text and fail the comparison.
    for (int i = 0; i < 2500; ++i)
        bytes.push_back(static_cast<char>('a' + i % 26));
    EXPECT_EQ(1000, response->write(bytes.data(), 1000));
    EXPECT_EQ(1500, response->write(bytes.data() + 1000, 1500));
    const std::string first = toUTF8Bytes(response->getBodyText());
    EXPECT_EQ(bytes, first);
    // At 1024 bytes a read at most, 2500 bytes need three reads: 1024, 1024 and 452.
    EXPECT_GE(body->reads.size(), 3u);
    EXPECT_LE(*std::max_element(body->reads.begin(), body->reads.end()), 1024);
    // The position is back at the end of the written bytes, where a further write would append.
    EXPECT_EQ(2500, body->getPosition());
    EXPECT_EQ(first, toUTF8Bytes(response->getBodyText()));
    response->finish();
}

// Separates three outcomes of finish(): an object is kept, an array parses without error but
// leaves getJson() empty, and anything else throws and also leaves it empty.
TEST(CJsonResponseTest, FinishKeepsOnlyObjects) {
    const struct {
        const char* body;
        bool object;
        bool fails;
    } cases[] = {
        {"{\"id\": \"x\", \"n\": [1, 2]}", true, false},
        {"[1, 2]", false, false},
        {"\"text\"", false, true},  // the parser reads objects and arrays only
        {"{\"id\": ", false, true},
        {"", false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << cases[i].body);
        peru::P<CJsonResponse> response = peru::newObject<CJsonResponse>();
        response->write(cases[i].body, static_cast<int32_t>(std::string(cases[i].body).size()));
        if (cases[i].fails) {
            EXPECT_THROW(response->finish(), peru::CException);
            EXPECT_FALSE(response->getJson());
            continue;
        }
        response->finish();
        EXPECT_EQ(cases[i].object, bool(response->getJson()));
    }
}

// Fills three responses equally: one given no stream, a JSON one and one given its own stream.
// Only the first two refuse the byte after the limit.
TEST(CHTTPResponseTest, BodiesHeldInMemoryStopAtTheirLimit) {
    const std::string piece(1 << 20, 'x');
    peru::P<CHTTPResponse> inMemory = peru::newObject<CHTTPResponse>(nullptr);
    peru::P<CJsonResponse> json = peru::newObject<CJsonResponse>();
    peru::P<CHTTPResponse> toStream =
        peru::newObject<CHTTPResponse>(peru::newObject<peru::CMemoryIOStream>());
    // The division rounds down, so the single bytes written after the loop overstep the limit only
    // while it is a whole number of 1 MiB pieces.
    const int64_t pieces = CHTTPBaseResponse::kMaxBodyBytesInMemory / int64_t(piece.size());
    for (int64_t i = 0; i < pieces; ++i) {
        // The last piece brings the body exactly to the limit and must still be taken whole.
        ASSERT_EQ(int32_t(piece.size()), inMemory->write(piece.data(), int32_t(piece.size())));
        ASSERT_EQ(int32_t(piece.size()), json->write(piece.data(), int32_t(piece.size())));
        toStream->write(piece.data(), int32_t(piece.size()));
    }
    EXPECT_THROW(inMemory->write("x", 1), peru::CException);
    EXPECT_THROW(json->write("x", 1), peru::CException);
    // A stream the caller gave (a file) is the caller's to bound.
    EXPECT_EQ(1, toStream->write("x", 1));
}

}  // namespace
}  // namespace curlpp::http
