// peru/gui/mouse_buttons.h: the numbers of the mouse buttons and of the
// button actions in the toolkit's mouse events.
#pragma once

#include <cstdint>

namespace peru::gui {

constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 1;
constexpr int32_t kMiddleButton = 2;
constexpr int32_t kExtraButton1 = 3;
constexpr int32_t kExtraButton2 = 4;

constexpr int32_t kButtonPressed = 0;
constexpr int32_t kButtonReleased = 1;
/// Sent right after every release.
constexpr int32_t kButtonClicked = 2;
constexpr int32_t kButtonDoubleClicked = 3;

}  // namespace peru::gui
