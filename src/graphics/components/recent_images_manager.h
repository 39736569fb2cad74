// graphics/components/recent_images_manager.h: the pictures acquired since
// the program started, with their thumbnails.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>

#include "graphics_components_acquire_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxImageList;

namespace graphics::components {

/// A global object of the registry (`getRecentImagesManager`), in memory
/// only: neither stored nor limited. Main thread only; raises nothing.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CRecentImagesManager : public peru::CObject {
public:
    static constexpr int kThumbnailWidth = 128;
    static constexpr int kThumbnailHeight = 96;

    CRecentImagesManager();
    ~CRecentImagesManager() override;

    /// Keeps a copy and appends its thumbnail.
    void add(const wxBitmap& bitmap);
    /// Oldest first; `index` below the count.
    const wxBitmap& getImage(int index) const { return m_pictures.at(size_t(index)); }
    int getCount() const { return static_cast<int>(m_pictures.size()); }
    /// Owned by the manager.
    wxImageList* getImageList() const { return m_thumbnails.get(); }
    /// Forgets every picture.
    void clearForTesting();

    static peru::P<CRecentImagesManager> createRecentImagesManager();

private:
    wxBitmap makeThumbnail(const wxBitmap& bitmap) const;

    std::vector<wxBitmap> m_pictures;
    std::unique_ptr<wxImageList> m_thumbnails;
};

/// The process-wide list, made on its first request.
GRAPHICS_COMPONENTS_ACQUIRE_EXPORT const peru::P<CRecentImagesManager>& getRecentImagesManager();

}  // namespace graphics::components
