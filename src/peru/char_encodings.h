// peru/char_encodings.h: accessors of the five encoding objects, each a global
// object of the registry made on its first request.
#pragma once

#include "peru/i_char_encoding.h"
#include "peru/p.h"

namespace peru {

PERU_EXPORT const P<ICharEncoding>& getUTF8Encoding();
PERU_EXPORT const P<ICharEncoding>& getUTF16Encoding();
PERU_EXPORT const P<ICharEncoding>& getUTF32Encoding();
/// The system code page, which is UTF-8 on this platform; it keeps its own id
/// and name and does not decode backward.
PERU_EXPORT const P<ICharEncoding>& getCodePageEncoding();
PERU_EXPORT const P<ICharEncoding>& getLatin1Encoding();

}  // namespace peru
