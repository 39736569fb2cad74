// brm/filesystem/i_video_encoder.h: the encoder that turns the movies of a disc-menu
// document into the streams of a disc, and the map of the files it wrote.
#pragma once

#include "brm_filesystem_export.h"

#include <map>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {
class IURI;
}

namespace brm::filesystem {

class IDiscCreatorListener;

/// Orders texts by their characters (code points), so that the map's order does not
/// depend on how a text is stored.
struct BRM_FILESYSTEM_EXPORT SStringOrder {
    bool operator()(const peru::String& first, const peru::String& second) const;
};

/// Which file belongs to which movie: infile id -> stream URI text, and
/// id + "-meta" -> metadata URI text (UTF-8).
using TOutputMap = std::map<peru::String, peru::String, SStringOrder>;

/// Encodes the disc's movies into `outputFolder`. Made by the Blu-ray factory
/// (`bluray::createVideoEncoder`); held in `peru::P<>`. `setListener` comes before
/// `encode`; both on the disc production's thread, one call at a time. `encode` raises
/// `brm::filesystem::CError` (and passes `peru::CError`s on).
class BRM_FILESYSTEM_EXPORT IVideoEncoder : public virtual peru::IBase {
public:
    /// Blocks until every movie has ended. The three middle folders are not used by
    /// every encoder (may be null). Adds the files of every movie that ended to `outputMap`.
    virtual void encode(const peru::IURI* outputFolder, const peru::IURI* unused1,
                        const peru::IURI* unused2, const peru::IURI* unused3,
                        TOutputMap& outputMap) = 0;
    /// Keeps `listener` (releasing an earlier one); it hears from every encoding thread.
    virtual void setListener(IDiscCreatorListener* listener) = 0;
};

}  // namespace brm::filesystem
