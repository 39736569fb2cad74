// peru/localize.cpp: the process-wide string localizer and lookups through it.
#include "peru/localize.h"

#include "peru/global_obj_factory.h"
#include "peru/string_localizer.h"

namespace peru {

P<IStringLocalizer> createStringLocalizer() {
    return newObject<CStringLocalizer>();
}

const P<IStringLocalizer>& getStringLocalizer() {
    static char key;
    return getGlobalObject<IStringLocalizer>(&key, &createStringLocalizer);
}

String localize(const String& key, const String& defaultText) {
    return getStringLocalizer()->translate(key, defaultText);
}

}  // namespace peru
