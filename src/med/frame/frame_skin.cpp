// med/frame/frame_skin.cpp: skin pictures with a stand-in of the layout's size.
#include "med/frame/frame_skin.h"

#include <wx/bitmap.h>

#include "graphics/missing_picture.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

peru::P<CSkinManagerBitmap> frameSkinBitmap(CSkinManager& skin, const wxString& name,
                                            const wxSize& fallbackSize) {
    peru::P<CSkinManagerBitmap> bitmap = skin.getBitmap(name);
    if (!skin.isMissing(name))
        return bitmap;
    // The skin manager logged it; the window keeps the layout the picture
    // would have given it.
    return peru::newObject<CSkinManagerBitmap>(
        new wxBitmap(graphics::drawMissingPicture(fallbackSize)), true);
}

}  // namespace med
