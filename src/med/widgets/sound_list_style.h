// med/widgets/sound_list_style.h: the look the lists of sounds beside the timeline
// share (jingles, recordings).
#pragma once

#include "med_export.h"

class wxImageList;
class wxListView;

namespace med {

class CSkinManager;

/// The lists' minimum width in pixels, also their one column's width.
constexpr int kSoundListWidth = 225;

/// Gives `list` the default background, the minimum width, the skin's sound
/// icon "16x16_sfx.png" as its small image list and the normal font two
/// points larger (at least 10). Answers the image list, which the caller
/// owns and deletes after taking it off the list. Raises `CError` 4 when the
/// skin has no icon. GUI thread.
MED_EXPORT wxImageList* styleSoundList(wxListView& list, CSkinManager& skin);

}  // namespace med
