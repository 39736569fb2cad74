// graphics/components/to_wide_string.cpp
#include "graphics/components/to_wide_string.h"

#include <cstring>

#include "peru/string.h"
#include "peru/wxutil/language_manager.h"

namespace graphics::components {

// Looks the label up through the shared language manager. `text` must not be null and must end in
// a zero byte.
const wxString& toWideString(const char* text) {
    return wxutil::getLanguageManager()->getText(
        peru::String::fromUTF8(text, static_cast<int>(std::strlen(text))));
}

}  // namespace graphics::components
