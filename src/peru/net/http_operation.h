// peru/net/http_operation.h: one request and its response, with an optional
// request body, advanced step by step.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/frail_array.h"
#include "peru/i_in_stream.h"
#include "peru/i_stream_marker.h"
#include "peru/net/http_request.h"
#include "peru/net/http_response.h"
#include "peru/net/i_http_listener.h"
#include "peru/object.h"

namespace peru::net {

/// Sends the head and the body, then receives the response head. Owned by
/// its client; one thread at a time. Raises what the request, the response
/// and the body stream raise, and `CError` from `reset` when a used body
/// stream cannot go back.
class PERU_NET_EXPORT CHTTPOperation : public CObject {
public:
    CHTTPOperation();
    ~CHTTPOperation() override;

    /// Keeps `body` (null: none) and sets "Content-Length" to its length ("0"
    /// without a body; removed when the length is unknown).
    void setRequestBody(IInStream* body);
    /// True once the response head is complete.
    bool step(bool blocking);
    /// Ready to run again; a used body goes back to where it started.
    void reset();

    CHTTPRequest* getRequest() const { return m_request.get(); }
    CHTTPResponse* getResponse() const { return m_response.get(); }
    /// Listeners are not owned (`add` with false) or owned (true).
    TFrailArray<IHTTPListener>& getListeners() { return m_listeners; }

private:
    enum EState { kSendHead, kSendBody, kFinishBody, kReceiveHead, kDone };

    bool sendBody(bool blocking);
    template <class F> void tellListeners(F call);

    P<CHTTPRequest> m_request;
    P<CHTTPResponse> m_response;
    P<IInStream> m_body;
    P<IStreamMarker> m_bodyMarker;
    bool m_markerTaken = false;
    EState m_state = kSendHead;
    std::vector<char> m_upload;
    size_t m_uploadFilled = 0;
    size_t m_uploadSent = 0;
    int64_t m_uploaded = 0;
    TFrailArray<IHTTPListener> m_listeners;
};

}  // namespace peru::net
