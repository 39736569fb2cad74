// med/production/production_texts.cpp
#include "med/production/production_texts.h"

#include "med/localize.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Looks the key up through peru strings and converts the result to a wxString for the dialogs.
wxString localizeProductionText(const char* key, const char* defaultText) {
    return wxutil::toWxString(localize(peru::String(key), peru::String(defaultText)));
}

}  // namespace med
