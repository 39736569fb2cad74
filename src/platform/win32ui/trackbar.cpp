// win32ui/trackbar.cpp: the "msctls_trackbar32" model: range, a position
// limited to it, the tick frequency and the orientation, which TBS_VERT
// gives at creation and again on SWP_FRAMECHANGED. A click or a drag moves
// the thumb and tells the parent with WM_HSCROLL or WM_VSCROLL.
#include <algorithm>

#include "value_controls.h"
#include "win32ui_value_controls.h"

namespace win32ui {
namespace {

// The thumb's centre stays this far from the ends of the channel.
constexpr int kChannelMargin = 8;

// The record kept for each trackbar window. The window procedure and the test functions work on
// the same one.
struct STrackbar {
    test::STrackbarState state;
};

// std::clamp needs a lower bound no greater than the upper one. While a range is being set in two
// steps the minimum can exceed the maximum; the minimum then wins, so 50 to 10 gives 50 for any
// position.
int limitTrackbar(const test::STrackbarState& state, int position) {
    return std::clamp(position, state.minimum, std::max(state.minimum, state.maximum));
}

/// Where a position sits along the channel of a client extent.
int trackbarOffset(const test::STrackbarState& state, int position, int extent) {
    // For an extent of 216 the usable length is 216 - 16 = 200, so position 25 in 0 to 100 sits at
    // 8 + 200 * 25 / 100 = 58. The product is made in 64 bits because a wide range could overflow
    // an int. An empty or inverted range puts the thumb at the start.
    int range = state.maximum - state.minimum;
    int length = std::max(0, extent - 2 * kChannelMargin);
    return kChannelMargin +
           (range > 0 ? int(int64_t(length) * (position - state.minimum) / range) : 0);
}

void paintTrackbar(HWND window, const test::STrackbarState& state) {
    paintControl(window, [&](HDC dc, const RECT& client) {
        FillRect(dc, &client, systemColourBrush(COLOR_BTNFACE));
        auto dark = reinterpret_cast<HBRUSH>(intptr_t(COLOR_BTNSHADOW + 1));
        auto thumb = reinterpret_cast<HBRUSH>(intptr_t(COLOR_HIGHLIGHT + 1));
        // `extent` runs along the channel and `across` at right angles to it, so one calculation
        // serves both orientations and only the rectangles are built differently.
        int extent = state.vertical ? client.bottom : client.right;
        int across = state.vertical ? client.right : client.bottom;
        int at = trackbarOffset(state, state.position, extent);
        RECT channel =
            state.vertical
                ? RECT{across / 2 - 2, kChannelMargin, across / 2 + 2, extent - kChannelMargin}
                : RECT{kChannelMargin, across / 2 - 2, extent - kChannelMargin, across / 2 + 2};
        FrameRect(dc, &channel, dark);
        // The thumb reaches 4 pixels to each side of its centre. That is less than kChannelMargin,
        // so at either end of the channel it still lies inside the client area.
        RECT knob = state.vertical ? RECT{2, at - 4, across - 2, at + 4}
                                   : RECT{at - 4, 2, at + 4, across - 2};
        FillRect(dc, &knob, thumb);
    });
}

/// Moves the thumb as the user does and tells the parent.
void moveThumbAsUser(HWND window, STrackbar& bar, int position) {
    // The new position is stored before the parent is told, so a handler that sends TBM_GETPOS
    // reads the new value. The parent is told even if the position didn't change.
    bar.state.position = limitTrackbar(bar.state, position);
    InvalidateRect(window, nullptr, TRUE);
    HWND parent = GetParent(window);
    UINT message = bar.state.vertical ? WM_VSCROLL : WM_HSCROLL;
    // The high word carries just the low 16 bits of the position: 70000 arrives as 4464.
    // TBM_GETPOS returns the full value.
    SendMessageW(parent, message,
                 WPARAM(TB_THUMBPOSITION) | (WPARAM(bar.state.position & 0xFFFF) << 16),
                 reinterpret_cast<LPARAM>(window));
    // Ends the move, so the parent sees each one as a position followed by TB_ENDTRACK. The window
    // and message were read beforehand, and the record isn't used again after the first send.
    SendMessageW(parent, message, WPARAM(TB_ENDTRACK), reinterpret_cast<LPARAM>(window));
}

}  // namespace

LRESULT trackbarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToRecord<STrackbar>(
        window, message, wParam, lParam, [&](STrackbar& record) -> LRESULT {
            STrackbar* bar = &record;
            test::STrackbarState& state = bar->state;
            switch (message) {
            case WM_CREATE: {
                auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
                // Orientation is cached in the state, so painting, clicks and notifications all
                // use the same value until a frame change reads the style again.
                state.vertical = create && (DWORD(create->style) & TBS_VERT) != 0;
                return DefWindowProcW(window, message, wParam, lParam);
            }
            case TBM_GETPOS:
                return state.position;
            case TBM_GETRANGEMIN:
                return state.minimum;
            case TBM_GETRANGEMAX:
                return state.maximum;
            case TBM_SETPOS:
                // The position is limited to the range and the control is repainted whatever
                // wParam says. Unlike a click, this doesn't notify the parent.
                state.position = limitTrackbar(state, int(lParam));
                InvalidateRect(window, nullptr, TRUE);
                return 0;
            case TBM_SETRANGEMIN:
            case TBM_SETRANGEMAX:
                (message == TBM_SETRANGEMIN ? state.minimum : state.maximum) = int(lParam);
                // A new bound can leave the position outside the range, so it is limited again: 80
                // becomes 50 when the maximum drops to 50. Raising the maximum later doesn't bring
                // 80 back.
                state.position = limitTrackbar(state, state.position);
                // wParam is the caller's redraw flag; without it the new range shows at the next
                // paint.
                if (wParam)
                    InvalidateRect(window, nullptr, TRUE);
                return 0;
            case TBM_SETTICFREQ:
                state.tickFrequency = int(wParam);
                InvalidateRect(window, nullptr, TRUE);
                return 0;
            case WM_WINDOWPOSCHANGED: {
                auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
                // Plain moves and resizes don't touch the orientation. A changed TBS_VERT takes
                // effect only when the caller also passes SWP_FRAMECHANGED.
                if (position && (position->flags & SWP_FRAMECHANGED)) {
                    state.vertical = (DWORD(GetWindowLongW(window, GWL_STYLE)) & TBS_VERT) != 0;
                    InvalidateRect(window, nullptr, TRUE);
                }
                return DefWindowProcW(window, message, wParam, lParam);
            }
            case WM_LBUTTONDOWN: {
                RECT client;
                GetClientRect(window, &client);
                int extent = state.vertical ? client.bottom : client.right;
                int at = state.vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
                // The inverse of trackbarOffset. At least 1, because the calculation below divides
                // by it and a small window leaves no channel. Adding half the length rounds to
                // nearest: with length 200, range 0 to 10 and a click at 119, (111 * 10 + 100) /
                // 200 = 6.
                int length = std::max(1, int(extent) - 2 * kChannelMargin);
                int range = state.maximum - state.minimum;
                // The nearest position to the point.
                int position = state.minimum +
                               int((int64_t(at - kChannelMargin) * range + length / 2) / length);
                // A click in the margins can give a position outside the range, which is limited
                // in this call.
                moveThumbAsUser(window, *bar, position);
                return 0;
            }
            case WM_PAINT:
                paintTrackbar(window, state);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
            }
        });
}

namespace test {

// Reads the state of a window of the trackbar class through the shared helper, whose result is
// passed on.
bool getTrackbarState(HWND trackbar, STrackbarState* state) {
    return readControlState<STrackbar>(trackbar, TRACKBAR_CLASSW, state);
}

// Takes the same path as a mouse click, so the position is limited and the parent gets both scroll
// messages. Returns false, with nothing sent, if no trackbar record is found for the window.
bool moveTrackbar(HWND trackbar, int position) {
    auto* bar = findControlRecord<STrackbar>(trackbar, TRACKBAR_CLASSW);
    if (!bar)
        return false;
    moveThumbAsUser(trackbar, *bar, position);
    return true;
}

}  // namespace test
}  // namespace win32ui
