// peru/net/http_error.cpp: the text of an HTTP error.
#include "peru/net/http_error.h"

#include "peru/localize.h"

namespace peru::net {

namespace {

String textOf(int32_t status, const String& reasonPhrase, const INetAddress* server) {
    const String address = server ? server->getDescription() : String("unknown");
    String text = localize("peru.net.CHTTPError.msg", "HTTP error") + " " +
                  String::fromInt(status) + " (" + address + ")";
    if (!reasonPhrase->isNull() && !reasonPhrase->isEmpty())
        text = text + ": " + reasonPhrase;
    return text;
}

}  // namespace

CHTTPError::CHTTPError(const IURI* uri, int32_t status, const String& reasonPhrase,
                       const INetAddress* server)
    : CURIError(textOf(status, reasonPhrase, server), uri), m_status(status) {}

CHTTPError::~CHTTPError() = default;

P<CException> CHTTPError::clone() const { return newObject<CHTTPError>(*this); }

}  // namespace peru::net
