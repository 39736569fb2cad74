// graphics/components/https_download.cpp
#include "graphics/components/https_download.h"

#include <algorithm>
#include <chrono>

#include "common/dialog/wx/status_frame.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"
#include "peru/memory_block.h"
#include "web/http_base_request.h"
#include "web/http_base_response.h"
#include "web/http_client.h"
#include "web/http_exception.h"
#include "web/i_http_header.h"
#include "web/i_http_listener.h"

namespace graphics::components {

namespace {

/// Pending events are dispatched at most this often while bytes arrive.
constexpr std::chrono::milliseconds kBodyDispatchInterval(5);
using TBodyClock = std::chrono::steady_clock;

/// A plain GET of one address.
class CGetRequest : public curlpp::http::CHTTPBaseRequest {
public:
    explicit CGetRequest(const peru::IURI& uri) : m_uri(uri.clone()) {}
    peru::P<peru::IURI> getURI() override { return m_uri; }
    void applyTo(curlpp::http::IHTTPClient* client) override {
        CHTTPBaseRequest::applyTo(client);
        client->setMethod(curlpp::http::kMethodGet);
        client->setURL(m_uri.get());
    }

private:
    peru::P<peru::IURI> m_uri;
};

/// Keeps the body in memory up to the cap, keeps the window responsive and
/// answers the user's Abort: a refused piece or a false progress answer
/// ends the transfer.
class CPictureResponse : public curlpp::http::CHTTPBaseResponse,
                         public virtual curlpp::http::IHTTPListener {
public:
    CPictureResponse(common::dialog::wx::CStatusFrame* status, int64_t maxBytes)
        : m_status(status), m_abort(status ? status->getAbortSignal() : nullptr),
          m_maxBytes(maxBytes), m_body(peru::newObject<peru::CMemoryBlock>()) {}

    peru::String getBodyText() override { return peru::String(); }
    int32_t write(const void* data, int32_t length) override {
        if (m_body->getSize() + int64_t(length) > m_maxBytes) {
            m_overCap = true;
            return 0;
        }
        m_body->append(data, length);
        if (m_status && m_total > 0)
            m_status->setValue(static_cast<int>(m_body->getSize()));
        return keepResponsive() ? length : 0;
    }
    void finish() override {}

    bool onRedirect(peru::IURI*) override { return true; }
    void onLocationChanged(peru::IURI*) override {}
    bool onProgress(int32_t direction, int64_t total, int64_t, int64_t) override {
        if (direction != 0)
            return true;
        if (total > m_maxBytes) {
            m_overCap = true;
            return false;
        }
        if (m_status && total != m_total)
            m_status->setRange(static_cast<int>(total));
        m_total = total;
        return keepResponsive();
    }

    bool stopped() const { return m_overCap || m_aborted; }
    const peru::P<peru::CMemoryBlock>& body() const { return m_body; }

private:
    /// False once the user aborted.
    bool keepResponsive() {
        const auto now = TBodyClock::now();
        if (now - m_lastDispatch >= kBodyDispatchInterval) {
            dispatchPendingWork();
            m_lastDispatch = now;
        }
        m_aborted = m_aborted || (m_abort && m_abort->wait(0));
        return !m_aborted;
    }

    common::dialog::wx::CStatusFrame* m_status;
    peru::P<peru::ISignal> m_abort;
    int64_t m_maxBytes;
    int64_t m_total = -1;
    peru::P<peru::CMemoryBlock> m_body;
    TBodyClock::time_point m_lastDispatch;
    bool m_overCap = false;
    bool m_aborted = false;
};

}  // namespace

peru::P<peru::IMemoryBlock> downloadOverHttps(const peru::IURI& uri,
                                              common::dialog::wx::CStatusFrame* status,
                                              const SDownloadLimits& limits,
                                              const peru::String& authorityFile) {
    auto client = peru::newObject<curlpp::http::CHTTPClient>();
    if (!authorityFile->isNull())
        client->setCertificateAuthorityFile(authorityFile);
    client->setStallTimeout(std::max<long>(1, long((limits.readTimeoutMs + 999) / 1000)));
    auto request = peru::newObject<CGetRequest>(uri);
    auto response = peru::newObject<CPictureResponse>(status, limits.maxBytes);
    client->addListener(response.get());
    int32_t code = 0;
    try {
        code = client->perform(request.get(), response.get());
    } catch (const peru::CException&) {
        if (response->stopped())
            return nullptr;
        throw;
    }
    if (code < 200 || code > 299)
        throw curlpp::http::CHTTPException(code, peru::String(u"the picture's address answered"),
                                           peru::String(u"CHTTPException"));
    return response->body();
}

}  // namespace graphics::components
