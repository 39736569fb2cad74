// peru/localized_error_text.cpp: error texts through the string localizer.
#include "peru/localized_error_text.h"

namespace peru {

String localizedErrorText(const String& key, const String& defaultText) {
    // TODO(#3): answer `localize(key, defaultText)` once the string localizer
    // exists; until then every text is the English default.
    (void)key;
    return defaultText;
}

}  // namespace peru
