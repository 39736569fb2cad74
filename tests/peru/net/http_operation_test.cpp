// Tests of one HTTP operation over memory streams: the request with a body,
// the upload listeners, and going back to the body's start for a rerun.
#include "peru/net/http_operation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "peru/i_memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/uri.h"
#include "support/string_printer.h"
#include "support/trickle_in_stream.h"

namespace peru::net {
namespace {

/// Records the listener calls as text.
class CUploadLog : public CObject, public virtual IHTTPListener {
public:
    void uploadStarted(int64_t length) override {
        // The argument goes into the recorded text, so one comparison of the list checks the order
        // of the calls and their numbers together.
        calls.push_back("started " + std::to_string(length));
    }
    void uploadProgress(int64_t sent) override {
        calls.push_back("progress " + std::to_string(sent));
    }
    void uploadFinished() override { calls.push_back("finished"); }
    std::vector<std::string> calls;
};

P<CMemoryIOStream> streamOf(const std::string& bytes) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    stream->write(bytes.data(), int32_t(bytes.size()));
    // Writing leaves the position behind the last byte; without this step a reader would start at
    // the end and get nothing.
    stream->seek(0);
    return stream;
}

std::string bytesOf(CMemoryIOStream& stream) {
    P<IMemoryBlock> block = stream.getMemoryBlock();
    // The length comes from the stream, not from a terminating zero, so the text holds exactly
    // what was written, zero bytes included.
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(stream.getLength()));
}

TEST(CHTTPOperationTest, SendsTheBodyAndTellsTheListeners) {
    P<CHTTPOperation> operation = newObject<CHTTPOperation>();
    P<CMemoryIOStream> sent = newObject<CMemoryIOStream>();
    P<CMemoryIOStream> body = streamOf(std::string(3000, 'b'));
    P<CUploadLog> log = newObject<CUploadLog>();
    operation->getListeners().add(log, false);
    operation->getRequest()->setMethod("PUT");
    operation->getRequest()->setURI(CURI(String("/up")));
    operation->getRequest()->setOutStream(sent);
    operation->setRequestBody(body);
    operation->getResponse()->setInStream(streamOf("HTTP/1.1 201 Created\r\n\r\n"));
    // This one call sends the head and the body and reads the answer, so both streams must be set
    // before it.
    EXPECT_TRUE(operation->step(true));
    // The test sets no Content-Length itself: the 3000 comes from the length of the body stream.
    EXPECT_EQ(bytesOf(*sent),
              "PUT /up HTTP/1.1\r\nContent-Length: 3000\r\n\r\n" + std::string(3000, 'b'));
    // Progress is a running total, not the size of a piece: the body goes out as 2048 and then 952
    // bytes, which reports 2048 and 3000.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"started 3000", "progress 2048",
                                                    "progress 3000", "finished"}));
    EXPECT_EQ(operation->getResponse()->getStatusCode(), 201);
    // The memory body goes back to its start for a rerun.
    operation->reset();
    EXPECT_EQ(body->getPosition(), 0);
}

TEST(CHTTPOperationTest, ResetOfAUsedBodyThatCannotGoBackRaises) {
    P<CHTTPOperation> operation = newObject<CHTTPOperation>();
    operation->getRequest()->setURI(CURI(String("/")));
    operation->getRequest()->setOutStream(newObject<CMemoryIOStream>());
    // A pipe-like body: no length, no way back.
    operation->setRequestBody(newObject<lumi_test::CTrickleInStream>("body", 3));
    // A header that is absent comes back as an object holding null, not as a null pointer. The
    // body cannot tell its length, so no Content-Length is made up for it.
    EXPECT_TRUE(operation->getRequest()->getHeader("Content-Length")->isNull());
    operation->getResponse()->setInStream(streamOf("HTTP/1.1 200 OK\r\n\r\n"));
    // The step uses up the body; only then does the reset below have something to take back.
    EXPECT_TRUE(operation->step(true));
    try {
        operation->reset();
        ADD_FAILURE();
    } catch (const CError& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "Cannot reset HTTP operation because the request body stream is not resetable.");
    }
}

}  // namespace
}  // namespace peru::net
