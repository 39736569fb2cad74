// peru/net/win32/socket_error.h: `CSocketError`, a socket error with its
// Winsock code and text.
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "peru_net_export.h"

namespace peru::net::win32 {

/// A failed socket call. The code is Winsock's (os/socket_calls.h maps errno
/// to it; codes without a Winsock meaning are the errno itself). No type
/// name; clones carry the code.
class PERU_NET_EXPORT CSocketError : public CError {
public:
    explicit CSocketError(int32_t code);
    CSocketError(const CSocketError& other) = default;
    ~CSocketError() override;
    P<CException> clone() const override;

    int32_t getCode() const { return m_code; }
    /// The localised text of `code`, with the code in place of "%CODE%".
    static String describeCode(int32_t code);

private:
    int32_t m_code;
};

}  // namespace peru::net::win32
