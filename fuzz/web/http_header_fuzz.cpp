// Feeds arbitrary bytes to the response-head parser as libcurl hands them
// over: split into lines after each LF, read as UTF-8 text, a new parser at
// every "HTTP/" line. Parser errors are the expected outcome; crashes,
// sanitizer reports and endless loops are faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "peru/exception.h"
#include "peru/win32/utf8_text.h"
#include "web/http_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    using curlpp::http::CHTTPHeader;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    peru::P<CHTTPHeader> header = peru::newObject<CHTTPHeader>();
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        const std::string line = bytes.substr(start, end - start);
        start = end;
        try {
            if (line.rfind("HTTP/", 0) == 0)
                header = peru::newObject<CHTTPHeader>();
            header->parseLine(peru::win32::fromUTF8Bytes(line));
            header->getField(peru::String(u"Location"));
        } catch (const peru::CException&) {
            // A refused line: the client ends the transfer with this error.
        }
    }
    return 0;
}
