// med/localize.cpp: the editor's name for the base library's lookup.
#include "med/localize.h"

#include "peru/localize.h"

namespace med {

peru::String localize(const peru::String& key, const peru::String& defaultText) {
    return peru::localize(key, defaultText);
}

}  // namespace med
