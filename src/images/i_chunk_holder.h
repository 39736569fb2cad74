// images/i_chunk_holder.h: what a chunk stream's opener offers it.
#pragma once

#include "images/i_chunk_space_listener.h"

namespace chf {

/// The iterator a chunk stream was opened from: it hears of the child's
/// growth and of its closing.
class IMAGES_EXPORT IChunkHolder : public IChunkSpaceListener {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual void childClosed(CChunkStream* child) = 0;
};

}  // namespace chf
