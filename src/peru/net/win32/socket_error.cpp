// peru/net/win32/socket_error.cpp: the texts of the socket error codes.
#include "peru/net/win32/socket_error.h"

#include "peru/localize.h"

namespace peru::net::win32 {

namespace {

// Turns a numeric socket error code into an exception with readable text. The constructor passes
// the code through `describeCode`, which scans the table for an exact match, localises the entry
// found or a general text, and fills in the number. The result becomes the base error's text,
// while the code itself is kept for `getCode`.
struct SCodeText {
    int32_t code;
    const char* key;
    const char* text;
};

// The two host lookup codes share one key, so both are localised alike.
const SCodeText codeTexts[] = {
    {10052, "peru.net.win32.CSocketError.ConnectionFailure",
     "The connection was closed due to a network failure (code=%CODE%)."},
    {10053, "peru.net.win32.CSocketError.ConnectionAborted",
     "The connection was closed due to a timeout or protocol failure (code=%CODE%)."},
    {10054, "peru.net.win32.CSocketError.RemoteConnectionClose",
     "The connection was closed by the remote host (code=%CODE%)."},
    {10060, "peru.net.win32.CSocketError.ConnectionTimeOut",
     "The connection timed out (code=%CODE%)."},
    {10061, "peru.net.win32.CSocketError.ConnectionRefused",
     "Connection refused by the remote side (code=%CODE%)."},
    {10064, "peru.net.win32.CSocketError.RemoteHostDown",
     "The remote host is not available (code=%CODE%)."},
    {10065, "peru.net.win32.CSocketError.NoRouteToHost", "No route to remote host (code=%CODE%)."},
    // Host lookups: only IPv4 addresses are looked up, so a host with IPv6
    // addresses alone is not found either.
    {11001, "peru.net.win32.CSocketError.HostNotFound",
     "The host has no IPv4 address or was not found (code=%CODE%)."},
    {11004, "peru.net.win32.CSocketError.HostNotFound",
     "The host has no IPv4 address or was not found (code=%CODE%)."},
};

}  // namespace

// `describeCode` is static and takes the code as an argument because it runs before `m_code` is
// initialised.
CSocketError::CSocketError(int32_t code) : CError(describeCode(code)), m_code(code) {}

CSocketError::~CSocketError() = default;

P<CException> CSocketError::clone() const { return newObject<CSocketError>(*this); }

String CSocketError::describeCode(int32_t code) {
    String text;
    bool found = false;
    for (const SCodeText& entry : codeTexts) {
        if (entry.code == code) {
            text = localize(String(entry.key), String(entry.text));
            found = true;
            break;
        }
    }
    if (!found)
        text =
            localize("peru.net.win32.CSocketError.General", "Network socket error (code=%CODE%).");
    // The number goes in after localising, so a translation can place "%CODE%" where it likes.
    // With the default texts, 10061 gives "Connection refused by the remote side (code=10061)."
    // and an unlisted 10050 gives "Network socket error (code=10050)."
    return text.replace("%CODE%", String::fromInt(code));
}

}  // namespace peru::net::win32
