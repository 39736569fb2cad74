// web/http_client_callbacks.cpp
#include "web/http_client_callbacks.h"

#include <exception>

#include "peru/cast.h"
#include "peru/i_in_stream.h"
#include "web/http_client.h"

namespace curlpp::http {

namespace {

/// The most one read asks of a stream.
constexpr size_t kMaxReadPiece = 1 << 30;

}  // namespace

size_t headerCallback(char* data, size_t size, size_t count, void* client) {
    auto* self = static_cast<CHTTPClient*>(client);
    try {
        self->receiveHeaderLine(data, size * count);
        return size * count;
    } catch (...) {
        self->keepCallbackError(std::current_exception());
        return 0;  // anything but the length stops the transfer
    }
}

size_t writeCallback(char* data, size_t size, size_t count, void* client) {
    auto* self = static_cast<CHTTPClient*>(client);
    try {
        return self->receiveBody(data, size * count);
    } catch (...) {
        self->keepCallbackError(std::current_exception());
        return CURL_WRITEFUNC_ERROR;
    }
}

size_t readCallback(char* buffer, size_t size, size_t count, void* holder) {
    auto* wrapper = static_cast<peru::IInstanceWrapper*>(holder);
    auto* link = dynamic_cast<SClientLink*>(wrapper);
    try {
        auto* stream = peru::cast<peru::IInStream>(wrapper->getInstance());
        const size_t wanted = size * count < kMaxReadPiece ? size * count : kMaxReadPiece;
        const int32_t got = stream->read(buffer, static_cast<int32_t>(wanted));
        return got > 0 ? static_cast<size_t>(got) : 0;
    } catch (...) {
        if (link)
            link->client->keepCallbackError(std::current_exception());
        return CURL_READFUNC_ABORT;
    }
}

int progressCallback(void* client, curl_off_t downloadTotal, curl_off_t downloaded,
                     curl_off_t uploadTotal, curl_off_t uploaded) {
    auto* self = static_cast<CHTTPClient*>(client);
    try {
        return self->reportProgress(downloadTotal, downloaded, uploadTotal, uploaded) ? 0 : 1;
    } catch (...) {
        self->keepCallbackError(std::current_exception());
        return 1;
    }
}

}  // namespace curlpp::http
