// mge/slv/wire_format.h: the fields of the worker pipe: little-endian int32
// and length-prefixed UTF-8 strings, with the limits a reader enforces
// before it allocates.
#pragma once

#include <cstdint>

#include "mge_slv_export.h"
#include "peru/string.h"

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace mge::slv {

/// Longest string body a reader accepts, in bytes.
constexpr int32_t kMaxStringBytes = 64 << 20;
/// Most parameters of a call packet a reader accepts.
constexpr int32_t kMaxParameterCount = 4096;
/// Longest bounce body a reader accepts, in bytes.
constexpr int32_t kMaxBounceBytes = 1 << 20;

MGE_SLV_EXPORT int32_t readInt32(peru::IInStream* in);
MGE_SLV_EXPORT void writeInt32(peru::IOutStream* out, int32_t value);
/// A negative length raises `CSlvError` "String length invalid", one above
/// `kMaxStringBytes` "String length too large"; nothing more is read then.
MGE_SLV_EXPORT peru::String readStringBody(peru::IInStream* in);
/// The null string is sent as the empty one.
MGE_SLV_EXPORT void writeStringBody(peru::IOutStream* out, const peru::String& text);

}  // namespace mge::slv
