// brm/filesystem/i_disc_creator.h: a creator of a video disc's folder tree (DVD or
// Blu-ray) from a disc-menu document.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {
class IArray;
class IURI;
}  // namespace peru

namespace brm::discmenuxml {
class CContent;
}

namespace brm::filesystem {

class IDiscCreatorListener;

/// Made by the factories `dvd::createDiscCreator` and `bluray::createDiscCreator`; owned
/// through `P<IDiscCreator>`. Serves one `create` at a time, on the disc production's encode
/// thread. Raises `brm::filesystem::CError`; errors of the disc-menu document and of the base
/// library pass through unchanged.
class BRM_FILESYSTEM_EXPORT IDiscCreator : public virtual peru::IBase {
public:
    /// Bytes that producing the disc needs in the temporary folder. The free bytes of the disc
    /// come as two halves, low first; the three arrays hold `movieCount` values each (seconds
    /// for the durations). Each creator uses what it needs.
    virtual int64_t getTempSpaceNeeded(const peru::String& format, int32_t availableLow,
                                       int32_t availableHigh, int32_t displayWidth,
                                       int32_t displayHeight, int32_t movieCount,
                                       const int32_t* movieWidths, const int32_t* movieHeights,
                                       const double* movieDurations) = 0;
    /// Produces the disc tree in `outputFolder`, working in a folder of its own inside
    /// `tempBaseFolder`. Appends to `createdFolders` and `createdFiles` (arrays of `IURI`) what
    /// it made in the output folder, as URIs relative to it with "/" separators, in the order
    /// made; a failed run leaves there what it made so far.
    virtual void create(const peru::IURI* outputFolder, const peru::IURI* tempBaseFolder,
                        peru::IArray* createdFolders, peru::IArray* createdFiles,
                        const peru::IURI* filterFolder, const peru::IURI* animationsFolder,
                        const peru::IURI* themesFolder, brm::discmenuxml::CContent* content,
                        int32_t availableLow, int32_t availableHigh,
                        IDiscCreatorListener* listener) = 0;
};

}  // namespace brm::filesystem
