// peru/gui/format/jpg/jpeg_error_manager.h: a libjpeg error manager whose
// fatal errors jump back to the caller instead of ending the process.
// Private to the codecs: no public header includes libjpeg.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace peru::gui::format::jpg {

/// libjpeg's error manager followed by the jump target of fatal errors. The
/// function that calls `setjmp` on `jump` must keep no C++ object with a
/// destructor alive between the `setjmp` and its libjpeg calls, and
/// callbacks must hold none when they raise a libjpeg error: `longjmp` runs
/// no destructors.
struct SJumpErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

/// Fills `errors` with libjpeg's defaults, a fatal error that jumps to
/// `errors->jump` and messages that go nowhere (warnings are not printed).
jpeg_error_mgr* initJumpErrorManager(SJumpErrorManager* errors);

}  // namespace peru::gui::format::jpg
