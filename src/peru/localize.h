// peru/localize.h: the process-wide string localizer and the lookup of one
// translated text through it.
#pragma once

#include "peru/i_string_localizer.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// The process-wide localizer, a global object of the registry made empty on
/// its first request by `createStringLocalizer`. The language manager fills
/// it; everything else only reads it.
PERU_EXPORT const P<IStringLocalizer>& getStringLocalizer();
/// The registry's creator: a new `CStringLocalizer`.
PERU_EXPORT P<IStringLocalizer> createStringLocalizer();

/// The translation of `key` in the process-wide localizer, or `defaultText`
/// (the English text) when it has none. Placeholders such as "%FILE%" stay
/// for the caller to replace. Any thread.
PERU_EXPORT String localize(const String& key, const String& defaultText);

}  // namespace peru
