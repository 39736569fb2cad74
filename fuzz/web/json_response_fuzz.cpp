// Writes arbitrary bytes as a response body in two pieces and finishes the
// JSON response. The parser's errors are the expected outcome; crashes,
// sanitizer reports and endless loops are faults.
#include <cstddef>
#include <cstdint>

#include "peru/exception.h"
#include "web/json_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    peru::P<curlpp::http::CJsonResponse> response = peru::newObject<curlpp::http::CJsonResponse>();
    const size_t half = size / 2;
    response->write(data, static_cast<int32_t>(half));
    response->write(data + half, static_cast<int32_t>(size - half));
    try {
        response->finish();
        if (response->getJson())
            response->getJson()->getString(peru::String(u"id"), peru::String(u""));
    } catch (const peru::CException&) {
        // A body that is not JSON: the client reports it with the status.
    }
    response->getBodyText();
    return 0;
}
