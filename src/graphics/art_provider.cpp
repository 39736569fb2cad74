// graphics/art_provider.cpp
#include "graphics/art_provider.h"

#include <memory>

#include <wx/filename.h>
#include <wx/log.h>

#include "graphics/missing_picture.h"

namespace graphics {

bool isPlainArtName(const wxString& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Backslashes are refused too: names written for other systems must not
    // mean something else here.
    return name.find_first_of("/\\") == wxString::npos && name.find('\0') == wxString::npos;
}

peru::P<IArtProvider> CArtProvider::create() {
    return peru::newObject<CArtProvider>();
}

wxBitmap* CArtProvider::createBitmap(const wxString& name, bool /*enabled*/) {
    if (m_folder.empty() || !isPlainArtName(name))
        return nullptr;
    const wxFileName file(m_folder, name);
    auto bitmap = std::make_unique<wxBitmap>();
    if (file.FileExists()) {
        wxLogNull quiet;  // a broken picture is logged below, with its name
        bitmap->LoadFile(file.GetFullPath(), wxBITMAP_TYPE_ANY);
    }
    // A tool bar without its picture is still usable: draw a stand-in.
    if (!bitmap->IsOk())
        *bitmap = makeMissingPicture("graphics", file.GetFullPath(), file.FileExists());
    return bitmap.release();
}

}  // namespace graphics
