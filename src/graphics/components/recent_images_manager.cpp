// graphics/components/recent_images_manager.cpp
#include "graphics/components/recent_images_manager.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include "graphics/colour_functions.h"
#include "graphics/geometry_functions.h"
#include "graphics/skin_manager.h"
#include "peru/global_obj_factory.h"

namespace graphics::components {

namespace {

/// The box a picture is fitted into on its thumbnail canvas.
constexpr int kFitWidth = 124;
constexpr int kFitHeight = 92;

}  // namespace

// The final 1 is the initial capacity of the image list, which starts empty and grows.
CRecentImagesManager::CRecentImagesManager()
    : m_thumbnails(std::make_unique<wxImageList>(kThumbnailWidth, kThumbnailHeight, true, 1)) {}

CRecentImagesManager::~CRecentImagesManager() = default;

peru::P<CRecentImagesManager> CRecentImagesManager::createRecentImagesManager() {
    return peru::newObject<CRecentImagesManager>();
}

// Picture and thumbnail are appended together so that one index serves both lists; anything that
// removes from one must remove from the other.
void CRecentImagesManager::add(const wxBitmap& bitmap) {
    m_pictures.push_back(bitmap);
    m_thumbnails->Add(makeThumbnail(bitmap));
}

void CRecentImagesManager::clearForTesting() {
    m_pictures.clear();
    m_thumbnails->RemoveAll();
}

wxBitmap CRecentImagesManager::makeThumbnail(const wxBitmap& bitmap) const {
    const wxBitmap* art = getSkinManager()->getBitmap("template_background.png");
    wxBitmap canvas;
    if (art && art->IsOk()) {
        // Taking the full area as a sub-bitmap gives the canvas pixels of its own, so drawing on
        // it leaves the skin manager's art unchanged.
        canvas = art->GetSubBitmap(wxRect(0, 0, art->GetWidth(), art->GetHeight()));
    } else {
        canvas.Create(kThumbnailWidth, kThumbnailHeight, 24);
        // This DC ends with the block, as a bitmap may be selected into only one memory DC at a
        // time and the canvas is selected again below.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    if (bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0) {
        const SPoint fitted = fitSize(SPoint(kFitWidth, kFitHeight),
                                      SPoint(bitmap.GetWidth(), bitmap.GetHeight()));
        // Truncation could turn a very thin picture's side into 0, for example 0.6, and wxImage
        // cannot scale to an empty size.
        const int width = std::max(1, static_cast<int>(fitted.x));
        const int height = std::max(1, static_cast<int>(fitted.y));
        const wxBitmap small(bitmap.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_NORMAL));
        wxMemoryDC dc(canvas);
        // Centres the picture on the canvas's real size, which with skin art is the size of the
        // art and not the thumbnail constants.
        dc.DrawBitmap(small, canvas.GetWidth() / 2 - width / 2,
                      canvas.GetHeight() / 2 - height / 2, true);
    }
    // Done last, once the drawing DC has released the canvas, so the finished thumbnail takes the
    // art's transparency whatever the drawing did to the alpha values.
    if (art && art->IsOk() && art->HasAlpha())
        canvas = copyAlphaChannel(canvas, *art);
    return canvas;
}

const peru::P<CRecentImagesManager>& getRecentImagesManager() {
    // The address of this static identifies the global object; its value is not used.
    static const char key = 0;
    return peru::getGlobalObject<CRecentImagesManager>(
        &key, &CRecentImagesManager::createRecentImagesManager);
}

}  // namespace graphics::components
