// web/http_client_callbacks.h: the C call-backs that libcurl runs inside a
// client's transfer. None lets an error cross libcurl: each keeps it in the
// client and answers libcurl's abort value.
#pragma once

#include <cstddef>

#include <curl/curl.h>

#include "peru/instance_wrapper.h"

namespace curlpp::http {

class CHTTPClient;

/// The client a read call-back reports its errors to.
struct SClientLink {
    explicit SClientLink(CHTTPClient* owner) : client(owner) {}
    virtual ~SClientLink() = default;
    CHTTPClient* const client;
};

/// The read data of a body or form stream: the stream and its client.
template <class Base>
class TClientStreamHolder : public Base, public SClientLink {
public:
    TClientStreamHolder(peru::IBase* stream, CHTTPClient* owner)
        : Base(stream), SClientLink(owner) {}
};

size_t headerCallback(char* data, size_t size, size_t count, void* client);
size_t writeCallback(char* data, size_t size, size_t count, void* client);
size_t readCallback(char* buffer, size_t size, size_t count, void* holder);
int progressCallback(void* client, curl_off_t downloadTotal, curl_off_t downloaded,
                     curl_off_t uploadTotal, curl_off_t uploaded);

}  // namespace curlpp::http
