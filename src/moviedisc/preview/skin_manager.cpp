// moviedisc/preview/skin_manager.cpp
#include "moviedisc/preview/skin_manager.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/log.h>

#include "moviedisc/preview/wx_preview_error.h"
#include "peru/global_obj_factory.h"

namespace moviedisc::wx::preview {

namespace {

peru::P<CSkinManager> createSkinManager() { return peru::newObject<CSkinManager>(); }

/// Drops the alpha channel as drawing the picture onto the black canvas would.
void blendOverBlack(wxImage& image) {
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = static_cast<unsigned char>((rgb[i * 3 + c] * alpha[i] + 127) / 255);
    image.ClearAlpha();
}

}  // namespace

CSkinManager::CSkinManager()
    : m_colours{{"audio_analyzer_top", wxColour(26, 182, 255, 255)},
                {"audio_analyzer_bottom", wxColour(0, 51, 179, 255)},
                {"audio_analyzer_peak", wxColour(26, 182, 255, 255)}} {}

CSkinManager::~CSkinManager() = default;

void CSkinManager::setSkinFolder(const wxFileName& folder) {
    // A path that is no folder (missing, or a file) would only fail later, name by name.
    if (!folder.IsOk() || !folder.DirExists())
        throw CwxPreviewError(CwxPreviewError::kInvalidSkinManagerPath,
                              wxString::Format("invalid path: %s", folder.GetFullPath()));
    m_folder = folder;
}

wxBitmap* CSkinManager::getBitmap(const wxString& fileName) {
    auto cached = m_bitmaps.find(fileName);
    if (cached != m_bitmaps.end())
        return cached->second.get();
    wxFileName path(m_folder.GetFullPath(), wxEmptyString);
    path.SetFullName(fileName);
    if (!path.FileExists())
        throw CwxPreviewError(CwxPreviewError::kInvalidSkinFile,
                              wxString::Format("invalid filename: %s", path.GetFullPath()));
    auto bitmap = std::make_unique<wxBitmap>();
    {
        wxLogNull quiet;  // an undecodable file is answered by an invalid bitmap, not a message
        bitmap->LoadFile(path.GetFullPath(), wxBITMAP_TYPE_ANY);
    }
    return (m_bitmaps[fileName] = std::move(bitmap)).get();
}

wxColour CSkinManager::getColour(const wxString& name) const {
    auto found = m_colours.find(name);
    return found != m_colours.end() ? found->second : *wxBLACK;
}

peru::P<CSkinManager> getSkinManager() {
    static char key;
    return peru::getGlobalObject<CSkinManager>(&key, &createSkinManager);
}

wxBitmap* scaleToCover(const wxBitmap& source, const wxSize& size) {
    const int width = std::max(1, size.GetWidth()), height = std::max(1, size.GetHeight());
    wxImage canvas(width, height);  // black
    if (source.IsOk() && source.GetWidth() > 0 && source.GetHeight() > 0) {
        wxImage image = source.ConvertToImage();
        const double rx = double(width) / image.GetWidth(), ry = double(height) / image.GetHeight();
        const double scale = ry < rx ? rx : ry;
        const int scaledWidth = std::max(1, int(image.GetWidth() * scale));
        const int scaledHeight = std::max(1, int(image.GetHeight() * scale));
        image.Rescale(scaledWidth, scaledHeight, wxIMAGE_QUALITY_NORMAL);
        if (image.HasAlpha())
            blendOverBlack(image);
        canvas.Paste(image, (width - scaledWidth) / 2, (height - scaledHeight) / 2);
    }
    return new wxBitmap(canvas, 32);
}

}  // namespace moviedisc::wx::preview
