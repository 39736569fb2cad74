// Reads arbitrary bytes as an HTTP response: the head parser and the body
// decoder (identity, Content-Length, chunked), blocking or step by step, with
// body reads of a size the first byte chooses. Errors of our own classes are
// the expected outcome; crashes, sanitizer reports, huge allocations and
// endless loops are faults.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "peru/exception.h"
#include "peru/net/http_response.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    using namespace peru;
    const bool blocking = data[0] & 1;
    const int32_t piece = int32_t(data[0] >> 1) * 37 + 1;
    try {
        P<CMemoryIOStream> in = lumi_fuzz::memoryStream(data + 1, size - 1, "http://fuzz/");
        P<net::CHTTPResponse> response = newObject<net::CHTTPResponse>();
        response->setInStream(in);
        // Each step takes at least one byte until the head is complete or the
        // end raises, so the input's size bounds the steps.
        for (size_t step = 0; step <= size && !response->receiveHead(blocking); ++step) {
        }
        std::vector<char> body(size_t(piece), 0);
        for (size_t step = 0; step <= size + 1 && !response->isComplete(); ++step) {
            if (response->readBody(body.data(), piece, blocking) == 0 && in->isAtEnd())
                break;
        }
        response->getHeader("Content-Length");
    } catch (const CException&) {
        // The refusal of bad data is the expected outcome.
    }
    return 0;
}
