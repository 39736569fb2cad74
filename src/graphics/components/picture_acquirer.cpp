// graphics/components/picture_acquirer.cpp
#include "graphics/components/picture_acquirer.h"

#include "graphics/components/acquire_image_dialog.h"
#include "graphics/components/app.h"
#include "graphics/components/editor.h"

namespace graphics::components {

namespace {

wxBitmap runAcquireImageDialog(CEditor* editor) {
    auto* dialog = new CAcquireImageDialog(editor, editor);
    wxBitmap picture;
    // The bitmap is copied out before the dialog is destroyed. When the dialog gives no picture,
    // the caller receives an invalid default bitmap, to be told apart with IsOk.
    if (const wxBitmap* taken = dialog->acquireImage())
        picture = *taken;
    dialog->Destroy();
    return picture;
}

}  // namespace

void installPictureAcquirer() { getApp()->setPictureAcquirer(&runAcquireImageDialog); }

}  // namespace graphics::components
