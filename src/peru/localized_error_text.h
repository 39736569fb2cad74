// peru/localized_error_text.h: the lookup of localised error texts for the
// file, URI and stream errors. Internal to the library.
#pragma once

#include "peru/string.h"

namespace peru {

/// The translation of `key` in the application-wide localizer, or
/// `defaultText` when the key has none.
String localizedErrorText(const String& key, const String& defaultText);

}  // namespace peru
