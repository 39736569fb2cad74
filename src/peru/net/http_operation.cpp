// peru/net/http_operation.cpp: the steps of one exchange.
#include "peru/net/http_operation.h"

#include "peru/cast.h"
#include "peru/i_resetable_in_stream.h"
#include "peru/localize.h"

namespace peru::net {

namespace {

constexpr size_t kUploadPiece = 2048;

}  // namespace

CHTTPOperation::CHTTPOperation()
    : m_request(newObject<CHTTPRequest>()), m_response(newObject<CHTTPResponse>()) {}

CHTTPOperation::~CHTTPOperation() = default;

template <class F> void CHTTPOperation::tellListeners(F call) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        if (IHTTPListener* listener = m_listeners.get(i))
            call(*listener);
    }
}

void CHTTPOperation::setRequestBody(IInStream* body) {
    m_body = body;
    m_bodyMarker = nullptr;
    m_markerTaken = false;
    if (!body)
        m_request->setHeader("Content-Length", "0");
    else if (body->getLength() < 0)
        m_request->setHeader("Content-Length", String(SNull()));
    else
        m_request->setHeader("Content-Length", String::fromInt64(body->getLength()));
    m_uploaded = 0;
}

bool CHTTPOperation::step(bool blocking) {
    if (m_state == kSendHead && m_request->sendHead(blocking)) {
        m_state = kSendBody;
        m_uploaded = 0;
        const int64_t length = m_body ? m_body->getLength() : 0;
        tellListeners([length](IHTTPListener& listener) { listener.uploadStarted(length); });
    }
    if (m_state == kSendBody && sendBody(blocking))
        m_state = kFinishBody;
    if (m_state == kFinishBody && m_request->finishBody(blocking)) {
        m_state = kReceiveHead;
        m_uploaded = 0;
        tellListeners([](IHTTPListener& listener) { listener.uploadFinished(); });
    }
    if (m_state == kReceiveHead && m_response->receiveHead(blocking))
        m_state = kDone;
    return m_state == kDone;
}

bool CHTTPOperation::sendBody(bool blocking) {
    if (!m_body)
        return true;
    if (!m_markerTaken) {
        if (IResetableInStream* resetable = query<IResetableInStream>(m_body.get()))
            m_bodyMarker = resetable->createMarker();
        m_markerTaken = true;
    }
    m_upload.resize(kUploadPiece);
    for (;;) {
        while (m_uploadSent < m_uploadFilled) {
            const int32_t taken = m_request->writeBody(
                m_upload.data() + m_uploadSent, int32_t(m_uploadFilled - m_uploadSent), blocking);
            m_uploadSent += size_t(taken);
            m_uploaded += taken;
            const int64_t sent = m_uploaded;
            tellListeners([sent](IHTTPListener& listener) { listener.uploadProgress(sent); });
            if (m_uploadSent < m_uploadFilled)
                return false;
        }
        const int32_t count = blocking
                                  ? m_body->read(m_upload.data(), int32_t(kUploadPiece))
                                  : m_body->readNonBlocking(m_upload.data(), int32_t(kUploadPiece));
        m_uploadFilled = size_t(count);
        m_uploadSent = 0;
        if (count == 0)
            break;
    }
    return m_body->isAtEnd();
}

void CHTTPOperation::reset() {
    m_request->resetHead();
    m_response->reset();
    m_state = kSendHead;
    m_uploadFilled = 0;
    m_uploadSent = 0;
    if (m_body && m_markerTaken) {
        if (!m_bodyMarker)
            throw CError(localize(
                "peru.net.CHTTPOperation.cannotReset.requestBodyStreamNotResetable",
                "Cannot reset HTTP operation because the request body stream is not resetable."));
        cast<IResetableInStream>(m_body.get())->reset(m_bodyMarker);
    }
}

}  // namespace peru::net
