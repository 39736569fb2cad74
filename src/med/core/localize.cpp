// med/core/localize.cpp: the editor's name for the base library's lookup.
#include "med/core/localize.h"

#include "peru/localize.h"
#include "peru/wxutil/wx_string.h"

namespace med {

peru::String localize(const peru::String& key, const peru::String& defaultText) {
    return peru::localize(key, defaultText);
}

wxString localizeToWx(const char* key, const char* defaultText) {
    return wxutil::toWxString(med::localize(peru::String(key), peru::String(defaultText)));
}

}  // namespace med
