// graphics/art_provider.cpp
#include "graphics/art_provider.h"

#include <memory>

#include <wx/filename.h>
#include <wx/log.h>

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
    if (!file.FileExists())
        return nullptr;
    wxLogNull quiet;  // a broken picture is simply no picture
    auto bitmap = std::make_unique<wxBitmap>();
    if (!bitmap->LoadFile(file.GetFullPath(), wxBITMAP_TYPE_ANY) || !bitmap->IsOk())
        return nullptr;
    return bitmap.release();
}

}  // namespace graphics
