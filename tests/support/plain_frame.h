// support/plain_frame.h: how wide a focused button's frame must be for a viewer to find it
// without looking for it, shared by the DVD and the Blu-ray menu checks.
#pragma once

namespace lumi_test {

/// The narrowest plain frame: one two-hundredth of the picture's width (3 pixels of a DVD,
/// 6 of a 720-line Blu-ray menu, 9 of a 1080-line one).
constexpr int kPlainFrameShareOfWidth = 200;

}  // namespace lumi_test
