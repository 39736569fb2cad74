// peru/remote_wire.h: reading the counted texts of the remote-call wire form
// with limits, since their counts come from another process.
#pragma once

#include <cstdint>

#include "peru/i_data_in_stream.h"
#include "peru/string.h"
#include "peru_export.h"

namespace peru {

/// The longest keyword ("void", "return", an error report ...) accepted.
constexpr uint32_t kMaxRemoteWordBytes = 64 * 1024;
/// The longest string value accepted.
constexpr uint32_t kMaxRemoteStringBytes = 16 * 1024 * 1024;

/// Reads a 32-bit byte count and that many bytes of UTF-8. A count above
/// `limit` raises `CRemoteException` "Remote string too long: <count>"
/// before anything is allocated; a stream that ends early raises what the
/// stream raises.
PERU_EXPORT String readRemoteString(IDataInStream* in, uint32_t limit = kMaxRemoteStringBytes);
/// A keyword: a string of at most `kMaxRemoteWordBytes`.
PERU_EXPORT String readRemoteWord(IDataInStream* in);

}  // namespace peru
