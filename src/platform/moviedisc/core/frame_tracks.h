// quorvane/frame_tracks.h: the tracks of a list that a frame shows, in drawing order, where
// each draws, and the picture look of a picture item at its moment.
#pragma once

#include <string>
#include <vector>

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/picture_painter.h"

namespace quorvane {

/// Whether a track shows at t. Times compare to a nanosecond: a track that ends where the
/// next begins (both written as rounded decimals) must not overlap it by a rounding error.
bool activeAt(const Track& track, double t);
/// The tracks of the list active at t, by ascending index, ties in document order.
std::vector<const Track*> activeTracks(const TrackList& list, double t);

/// Whether the track has a place of its own within its view.
bool placed(const Track& track);
/// Where a track draws within view: its fraction of it when placed, else all of it.
Viewport placeIn(const Track& track, const Viewport& view);

/// The look of a picture item or picture filter at local time, its picture's URI and the
/// widest zoom of its motion; false for other items.
bool pictureOf(const Item& item, const Track& track, double local, PictureLook& look,
               std::string& uri, double& maxZoom);
/// What a picture seen with look through view needs, for the widest zoom of its motion.
PictureNeed pictureNeed(const Viewport& view, double maxZoom, const PictureLook& look);

}  // namespace quorvane
