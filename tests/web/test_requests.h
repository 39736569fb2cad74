// web/test_requests.h: requests for the client tests beside the raw POST
// and PUT: a GET and a POST of form fields, each with a method of choice.
#pragma once

#include <utility>
#include <vector>

#include "peru/uri.h"
#include "web/http_base_request.h"
#include "web/http_client.h"
#include "web/i_http_client.h"

namespace lumi_test {

/// Describes a URL, post or form fields and a method (GET by default).
class CTestRequest : public curlpp::http::CHTTPBaseRequest {
public:
    explicit CTestRequest(const peru::P<peru::IURI>& uri, int32_t method = 0)
        : m_uri(uri), m_method(method) {}
    peru::P<peru::IURI> getURI() override { return m_uri; }
    void applyTo(curlpp::http::IHTTPClient* client) override {
        CHTTPBaseRequest::applyTo(client);
        client->setURL(m_uri.get());
        for (const auto& [name, value] : postData)
            client->addPostData(name, value);
        for (const auto& [name, value] : formData)
            client->addFormData(name, value);
        for (const auto& part : formFiles)
            client->addFormFile(part.stream, part.name, part.fileName, part.contentType);
        client->setMethod(m_method);
    }
    std::vector<std::pair<peru::String, peru::String>> postData, formData;
    std::vector<curlpp::http::SFormFilePart> formFiles;

private:
    peru::P<peru::IURI> m_uri;
    int32_t m_method;
};

}  // namespace lumi_test
