// peru/i_crypted_out_stream.h: the mark of an output stream that encodes
// what it is given.
#pragma once

#include "peru/i_out_stream.h"

namespace peru {

/// No operations of its own: it tells that the bytes written are encoded
/// (Base64, for example) before they reach the target.
class PERU_EXPORT ICryptedOutStream : public virtual IOutStream {};

}  // namespace peru
