// images/i_chunk_space_listener.h: told when bytes are inserted or removed in a chunk file.
#pragma once

#include <cstdint>

#include "images/i_interface.h"

namespace chf {

class CChunkStream;

/// Positions are absolute in the file; `source` is the chunk stream the
/// change comes from, null when it comes from above.
class IMAGES_EXPORT IChunkSpaceListener : public IInterface {
public:
    virtual void spaceInserted(CChunkStream* source, int64_t position, int64_t count) = 0;
    virtual void spaceRemoved(CChunkStream* source, int64_t position, int64_t count) = 0;
};

}  // namespace chf
