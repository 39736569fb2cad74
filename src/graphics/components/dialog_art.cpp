// graphics/components/dialog_art.cpp
#include "graphics/components/dialog_art.h"

#include <wx/image.h>

#include "graphics/skin_manager.h"

namespace graphics::components {

wxBitmap getDialogArt(const char* name) {
    // The name is dereferenced at once, so it must not be null.
    if (!*name)
        return wxNullBitmap;
    if (const wxBitmap* bitmap = getSkinManager()->getBitmap(name, true); bitmap && bitmap->IsOk())
        return *bitmap;
    wxImage blank(16, 16);
    // InitAlpha starts fully opaque on a black image; without the loop below the result would be a
    // black square.
    blank.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
}

}  // namespace graphics::components
