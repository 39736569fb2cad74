// med/timeline_skin_colours.cpp: the skin colours of the timeline.
#include "med/timeline_skin_colours.h"

namespace med {

// TODO(#56): answer from the editor skin manager's colour table once it is
// part of this library; these are that table's entries 14 and 15.
wxColour getTimelineSkinColour(int index) {
    switch (index) {
    case kResizeHandleColour:
        return wxColour(255, 255, 255);
    case kActiveResizeHandleColour:
        return wxColour(255, 0, 0);
    default:
        return wxColour(0, 0, 0);
    }
}

}  // namespace med
