// med/frame/picture_rotation.h: the rotation a picture gets from the rotate
// commands: a turn added, folded into (-pi, pi], snapped to 0, pi/2 or pi.
#pragma once

#include "med_frame_export.h"

namespace med {

/// `rotation` + `delta` (radians) in (-pi, pi]; values within 0.1 of 0, pi/2
/// or pi become exactly that (each test on the result of the one before).
MED_FRAME_EXPORT double addPictureRotation(double rotation, double delta);

}  // namespace med
