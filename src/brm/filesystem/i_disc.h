// brm/filesystem/i_disc.h: a disc as the list of its movies.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "brm/filesystem/i_videofile.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace brm::filesystem {

/// The movies of a disc in the order added. One thread at a time.
class BRM_FILESYSTEM_EXPORT IDisc : public virtual peru::IBase {
public:
    virtual void addVideofile(IVideofile* videofile) = 0;
    virtual int32_t getVideofileCount() = 0;
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    virtual peru::P<IVideofile> getVideofile(int32_t index) = 0;
};

}  // namespace brm::filesystem
