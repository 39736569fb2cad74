// med/frame/frame_skin.cpp: skin pictures with a logged fallback.
#include "med/frame/frame_skin.h"

#include <cstring>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "med/error.h"
#include "med/movie_editor_app.h"
#include "med/skin_manager.h"
#include "med/skin_manager_bitmap.h"

namespace med {

peru::P<CSkinManagerBitmap> frameSkinBitmap(CSkinManager& skin, const wxString& name,
                                            const wxSize& fallbackSize) {
    wxString problem;
    try {
        peru::P<CSkinManagerBitmap> bitmap = skin.getBitmap(name);
        if (bitmap->getBitmap()->IsOk())
            return bitmap;
        problem = wxString::Format("The skin picture \"%s\" does not decode", name);
    } catch (const CError& error) {
        problem = wxString::FromUTF8(error.getString());
    }
    getMovieEditorApp()->logError(problem + "; an empty picture stands in for it");
    wxImage empty(fallbackSize.x, fallbackSize.y, true);
    empty.InitAlpha();
    memset(empty.GetAlpha(), 0, size_t(fallbackSize.x) * size_t(fallbackSize.y));
    return peru::newObject<CSkinManagerBitmap>(new wxBitmap(empty), true);
}

}  // namespace med
