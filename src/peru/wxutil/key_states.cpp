// peru/wxutil/key_states.cpp: the toolkit's key-state query, or the answers
// a test fixed.
#include "peru/wxutil/key_states.h"

#include <wx/utils.h>

namespace wxutil {

namespace {
struct SFixedKeys {
    bool active = false;
    bool alt = false;
    bool control = false;
    bool shift = false;
};

SFixedKeys& fixedKeys() {
    static SFixedKeys keys;  // set only by tests
    return keys;
}
}  // namespace

bool isAltKeyDown() { return fixedKeys().active ? fixedKeys().alt : wxGetKeyState(WXK_ALT); }

bool isControlKeyDown() {
    return fixedKeys().active ? fixedKeys().control : wxGetKeyState(WXK_CONTROL);
}

bool isShiftKeyDown() { return fixedKeys().active ? fixedKeys().shift : wxGetKeyState(WXK_SHIFT); }

void setKeyStatesForTesting(bool alt, bool control, bool shift) {
    fixedKeys() = SFixedKeys{true, alt, control, shift};
}

void clearKeyStatesForTesting() { fixedKeys() = SFixedKeys(); }

}  // namespace wxutil
