// web/http_base_response.cpp
#include "web/http_base_response.h"

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_seekable_in_stream.h"
#include "peru/string_out_stream.h"

namespace curlpp::http {

namespace {

constexpr int32_t kTextPiece = 1024;

}  // namespace

CHTTPBaseResponse::CHTTPBaseResponse() = default;

CHTTPBaseResponse::~CHTTPBaseResponse() = default;

void CHTTPBaseResponse::setHeader(const peru::P<IHTTPHeader>& header) { m_header = header; }

peru::P<IHTTPHeader> CHTTPBaseResponse::getHeader() { return m_header; }

peru::String CHTTPBaseResponse::readBodyText(peru::IBase* body) {
    auto* stream = body ? peru::query<peru::ISeekableInStream>(body) : nullptr;
    if (!stream)
        return peru::String(u"");
    const int64_t position = stream->getPosition();
    stream->seek(0);
    peru::P<peru::CStringOutStream> text = peru::newObject<peru::CStringOutStream>();
    char piece[kTextPiece];
    text->copyFrom(stream, piece, kTextPiece, nullptr);
    stream->seek(position);
    return text->getTextCodePage();
}

void CHTTPBaseResponse::checkBodyInMemory(int64_t held, int32_t length) {
    if (length > 0 && held + length > kMaxBodyBytesInMemory)
        throw peru::CException(peru::String(u"response body longer than ") +
                                   peru::String::fromInt64(kMaxBodyBytesInMemory) + u" bytes",
                               peru::String(u""));
}

peru::String CHTTPBaseResponse::quoteBody(const peru::String& body) {
    if (body->getLength() <= kMaxQuotedBodyChars)
        return body;
    return body.substring(0, kMaxQuotedBodyChars) + u"...";
}

}  // namespace curlpp::http
