// The system-dialog tests' fixture: the stand-in's scripted responder
// installed around each test, frame windows as parents, and a window whose
// native window is no Win32 core window.
#pragma once

#include "frame_window_fixture.h"
#include <string>

#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "test_window.h"
#include "win32ui_dialogs.h"

namespace peru::gui::win32::testing {

/// A URI's text, "<null>" for none.
inline std::string textOf(const P<IURI>& uri) {
    return uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>";
}

/// Its native window is some other object, as a window of another toolkit.
class CForeignNativeWindow : public CTestWindow {
public:
    P<IBase> getNativeWindow() override { return newObject<CURI>(); }
};

class CDialogFixture : public CFrameWindowFixture {
protected:
    void SetUp() override {
        CFrameWindowFixture::SetUp();
        win32ui::setDialogResponder(&responder);
    }
    void TearDown() override {
        win32ui::setDialogResponder(nullptr);
        CFrameWindowFixture::TearDown();
    }

    win32ui::test::CScriptedDialogResponder responder;
};

}  // namespace peru::gui::win32::testing
