// web/http_header.h: `curlpp::http::CHTTPHeader`, the parser of one
// response head, fed line by line by the client's header call-back.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "peru/parser_base.h"
#include "peru/string.h"
#include "web/i_http_header.h"
#include "web_export.h"

namespace curlpp::http {

/// The first line is the status line ("HTTP/1.0" or "HTTP/1.1", a space,
/// the code, a space, the reason); later lines are fields, a blank line
/// ends the head. Field names compare ignoring ASCII case (servers and
/// proxies write "location"); a later field of a name replaces the earlier
/// one, and a field with an empty name or value is ignored. Made with
/// `newObject`; one thread at a time. `parseLine` raises
/// `peru::CParserBaseException` for a line it cannot read ("HTTP/2 200",
/// "HTTP/1.1 200OK", a code of more than nine digits).
class WEB_EXPORT CHTTPHeader : public peru::CParserBase, public virtual IHTTPHeader {
public:
    CHTTPHeader();
    ~CHTTPHeader() override;

    int32_t getStatusCode() override { return m_status; }
    peru::String getReasonPhrase() override { return m_reason; }
    peru::String getField(const peru::String& name) override;

    /// One line as received, with or without its CR LF.
    virtual void parseLine(const peru::String& line);

private:
    void parseStatusLine();
    void parseFieldLine();
    /// The text up to CR, LF or the end, which is not consumed.
    std::u16string readToLineEnd();
    void skipBlanks();

    peru::String m_version;
    int32_t m_status = 200;
    peru::String m_reason;
    std::map<std::string, peru::String> m_fields;  // by lower-case name
};

}  // namespace curlpp::http
