// brm/filesystem/string_order.cpp: the order of the output map's keys.
#include "brm/filesystem/i_video_encoder.h"

namespace brm::filesystem {

bool SStringOrder::operator()(const peru::String& first, const peru::String& second) const {
    return first->compare(second.get()) < 0;
}

}  // namespace brm::filesystem
