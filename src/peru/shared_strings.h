// peru/shared_strings.h: the shared empty string and the five null strings,
// global objects of the registry made on their first request.
#pragma once

#include "peru/i_string.h"
#include "peru/p.h"

namespace peru {

/// A UTF-8 string over a static empty text: terminated, length 0, not null.
PERU_EXPORT const P<IString>& getEmptyString();
/// The null strings of each encoding: length 0, `isNull` true.
PERU_EXPORT const P<IString>& getNullUTF8String();
PERU_EXPORT const P<IString>& getNullUTF16String();
PERU_EXPORT const P<IString>& getNullUTF32String();
PERU_EXPORT const P<IString>& getNullCodePageString();
PERU_EXPORT const P<IString>& getNullLatin1String();

}  // namespace peru
