// peru/gui/win32/utf16_units.h: a string's UTF-16 code units, as OLE blocks
// and format names hold them.
#pragma once

#include <string>

#include "peru/i_string.h"
#include "peru/string.h"

namespace peru::gui::win32 {

inline std::u16string utf16UnitsOf(const String& text) {
    String units = text.toUTF16();
    return std::u16string(static_cast<const char16_t*>(units->getData()),
                          size_t(units->getByteLength()) / 2);
}

}  // namespace peru::gui::win32
