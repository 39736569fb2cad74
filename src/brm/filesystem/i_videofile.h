// brm/filesystem/i_videofile.h: one movie of a disc.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::filesystem {

/// A movie as a disc's writers see it: its name (the infile id), its encoded stream and
/// chapters. The DVD video file knows only its name; the stream, metadata and chapters
/// belong to Blu-ray movies. One thread at a time.
class BRM_FILESYSTEM_EXPORT IVideofile : public virtual peru::IBase {
public:
    virtual peru::String getName() = 0;
    /// Null when the movie has no stream of its own.
    virtual peru::P<peru::IURI> getStreamUri() = 0;
    virtual bool isBackground() = 0;
    virtual void addChapter(double seconds) = 0;
    virtual int32_t getChapterCount() = 0;
    virtual double getChapterTime(int32_t index) = 0;
    virtual void setMetadataUri(const peru::IURI* uri) = 0;
    virtual peru::P<peru::IURI> getMetadataUri() = 0;
};

}  // namespace brm::filesystem
