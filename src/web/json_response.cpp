// web/json_response.cpp
#include "web/json_response.h"

#include <exception>
#include <vector>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/json_parser.h"

namespace curlpp::http {

// Collects the body in memory while the transfer runs, then parses it once in `finish`;
// `getBodyText` reads the same stream, so the text stays available when parsing fails.
CJsonResponse::CJsonResponse() : m_body(peru::newObject<peru::CMemoryIOStream>()) {}

CJsonResponse::~CJsonResponse() = default;

peru::String CJsonResponse::getBodyText() { return readBodyText(m_body.get()); }

int32_t CJsonResponse::write(const void* data, int32_t length) {
    // Checked before the write, so a refused block never enters the stream.
    checkBodyInMemory(m_body->getLength(), length);
    m_body->write(data, length);
    return length;
}

void CJsonResponse::finish() {
    // Cleared first: a body that fails to parse leaves null, not an earlier object.
    m_json = nullptr;
    try {
        // The writes left the position at the end.
        m_body->seek(0);
        // At most kMaxBodyBytesInMemory (write keeps to it): fits the 32-bit
        // read and text lengths below.
        const int64_t length = m_body->getLength();
        std::vector<char> bytes(static_cast<size_t>(length));
        if (!bytes.empty())
            m_body->readFully(bytes.data(), static_cast<int32_t>(bytes.size()));
        const peru::String text =
            peru::String::fromCodePage(bytes.data(), static_cast<int>(bytes.size()));
        peru::P<peru::IVariant> value = peru::CJsonParser::parseText(text);
        m_json = peru::P<peru::CVariantMap>(peru::query<peru::CVariantMap>(value.get()));
    } catch (const peru::CException&) {
        // Passed on unchanged, keeping its type and text; other standard exceptions are converted
        // below.
        throw;
    } catch (const std::exception& error) {
        throw peru::CException(peru::String::fromCodePage(error.what(), -1), peru::String(u""));
    }
}

}  // namespace curlpp::http
