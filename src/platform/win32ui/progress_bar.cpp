// win32ui/progress_bar.cpp: the "msctls_progress32" model: a 16-bit range
// and a position limited to it, painted as a filled bar.
#include <algorithm>

#include "value_controls.h"
#include "win32ui_value_controls.h"

namespace win32ui {
namespace {

// The record dispatchToRecord hands to progressProcedure for each message. Painting, the messages
// and getProgressState all work from this one state, so a change to it needs an InvalidateRect
// before it shows.
struct SProgress {
    test::SProgressState state;
};

void paintProgress(HWND window, const SProgress& bar) {
    paintControl(window, [&](HDC dc, const RECT& client) {
        int range = bar.state.maximum - bar.state.minimum;
        // The two frame columns are left out of the width: a client 202 wide, range 50 to 150 and
        // position 75 gives 200 * 25 / 100 = 50 pixels. The product is 64-bit because 65535 steps
        // times a wide client can pass 32 bits. A zero or reversed range draws no fill and avoids
        // the division.
        int filled =
            range > 0
                ? int(int64_t(client.right - 2) * (bar.state.position - bar.state.minimum) / range)
                : 0;
        FillRect(dc, &client, systemColourBrush(COLOR_BTNFACE));
        RECT done{1, 1, 1 + filled, client.bottom - 1};
        // FillRect takes a system colour index plus one in place of a brush; the one keeps index 0
        // distinct from a null handle.
        FillRect(dc, &done, reinterpret_cast<HBRUSH>(intptr_t(COLOR_HIGHLIGHT + 1)));
        FrameRect(dc, &client, reinterpret_cast<HBRUSH>(intptr_t(COLOR_BTNSHADOW + 1)));
    });
}

}  // namespace

LRESULT progressProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToRecord<SProgress>(
        window, message, wParam, lParam, [&](SProgress& record) -> LRESULT {
            SProgress* bar = &record;
            test::SProgressState& state = bar->state;
            switch (message) {
            case PBM_SETRANGE: {
                // Packed before the fields are overwritten, minimum in the low word and maximum in
                // the high word, as lParam carries them.
                LRESULT previous = MAKELPARAM(state.minimum, state.maximum);
                // Both ends are unsigned 16-bit values.
                state.minimum = LOWORD(uintptr_t(lParam));
                state.maximum = HIWORD(uintptr_t(lParam));
                // std::clamp needs its low bound not above its high one. With minimum 100 and
                // maximum 20 the upper bound becomes 100, so the position settles at 100.
                state.position = std::clamp(state.position, state.minimum,
                                            std::max(state.minimum, state.maximum));
                InvalidateRect(window, nullptr, TRUE);
                return previous;
            }
            case PBM_SETPOS: {
                int previous = state.position;
                // wParam is read as a signed int, so a negative position ends at the minimum.
                state.position =
                    std::clamp(int(wParam), state.minimum, std::max(state.minimum, state.maximum));
                InvalidateRect(window, nullptr, TRUE);
                return previous;
            }
            case PBM_GETPOS:
                return state.position;
            case PBM_GETRANGE:
                return wParam ? state.minimum : state.maximum;
            case WM_PAINT:
                paintProgress(window, *bar);
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
            }
        });
}

namespace test {

bool getProgressState(HWND progress, SProgressState* state) {
    return readControlState<SProgress>(progress, PROGRESS_CLASSW, state);
}

}  // namespace test
}  // namespace win32ui
