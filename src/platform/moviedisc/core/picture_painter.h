// quorvane/picture_painter.h: draws a still picture into a layer: fitted on its background
// colour, turned, with an optional shadow, seen through the Ken Burns window of the moment.
#pragma once

#include <cstdint>

#include "platform/moviedisc/core/image.h"
#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/slices.h"

namespace quorvane {

class FrameParts;

/// A Ken Burns window in the editor's values: x in half frame widths (positive to the
/// left), y in frame heights (positive downwards), z the zoom (0 whole frame; the width
/// would reach 0 at 0.55).
struct KenBurnsValues {
    double x = 0, y = 0, z = 0;
};

/// Linear interpolation of the start and end windows at progress p (0..1).
KenBurnsValues interpolate(const KenBurnsValues& start, const KenBurnsValues& end, double p);

struct PictureLook {
    double rotation = 0;  // radians, clockwise on screen
    float background[3] = {0, 0, 0};
    bool shadow = false;
    KenBurnsValues window;
};

/// The box a picture needs to fill, once fitted, for a viewport and the widest zoom of its
/// motion (so no step of the motion enlarges it).
PictureNeed neededSize(const Viewport& view, double maxZoom);

/// Draws image (may be null: background only) into layer within view; opaque there.
/// paintPictureBgrx draws a whole frame of B,G,R,X bytes straight away (no layer); given
/// painted, it tells it of the lines as they are done, drawn in bands of the render threads'
/// own, and leaves bgrx as it was;
/// paintPictureOverBgrx only the pixels within view, over the frame's others, and of those
/// only the parts given (of a width x height frame; null: all), each byte as a whole frame's.
void paintPicture(Layer& layer, const Viewport& view, const Image* image, const PictureLook& look);
void paintPictureBgrx(uint8_t* bgrx, int width, int height, const Image* image,
                      const PictureLook& look, const LinesPainted* painted = nullptr);
void paintPictureOverBgrx(uint8_t* bgrx, int width, int height, const Viewport& view,
                          const Image* image, const PictureLook& look,
                          const FrameParts* parts = nullptr);

/// Paints the background bars, the picture's edges and see-through pictures pixel by pixel,
/// as the reference the faster spans are checked against; for tests only.
void setReferencePaintingForTesting(bool on);

}  // namespace quorvane
