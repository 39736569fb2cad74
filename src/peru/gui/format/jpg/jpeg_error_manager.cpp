// peru/gui/format/jpg/jpeg_error_manager.cpp: fatal libjpeg errors as jumps.
#include "peru/gui/format/jpg/jpeg_error_manager.h"

namespace peru::gui::format::jpg {

namespace {

// Turns fatal libjpeg errors into a jump to the caller's setjmp, which must run before any libjpeg
// call that can fail.
void jumpBack(j_common_ptr info) {
    // The cast holds only while manager is the first member of SJumpErrorManager.
    std::longjmp(reinterpret_cast<SJumpErrorManager*>(info->err)->jump, 1);
}

void discardMessage(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* initJumpErrorManager(SJumpErrorManager* errors) {
    jpeg_error_mgr* manager = jpeg_std_error(&errors->manager);
    manager->error_exit = jumpBack;
    manager->output_message = discardMessage;
    return manager;
}

}  // namespace peru::gui::format::jpg
