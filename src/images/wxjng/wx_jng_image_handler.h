// images/wxjng/wx_jng_image_handler.h: JNG as a wxWidgets image type.
#pragma once

#include <wx/image.h>

#include "images_wxjng_export.h"
#include "peru/gui/format/mng/jng_saver.h"
#include "peru/gui/format/mng/mng_loader.h"

namespace wxjng {

/// The `wxImage` handler of JNG files: name "jng ImageHandler", extension
/// "jng", type `kJngBitmapType`, MIME type "image/x-jng". Loads the first frame through
/// its own MNG loader (libmng errors raise `CMNGError` out of `LoadFile`) and
/// saves through its own JNG saver (failures answer false). wxWidgets owns
/// it once added (`registerJngHandler`); used on the thread that uses the
/// images.
class IMAGES_WXJNG_EXPORT CwxJngImageHandler : public wxImageHandler {
public:
    CwxJngImageHandler();
    ~CwxJngImageHandler() override;

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true,
                  int index = -1) override;
    bool SaveFile(wxImage* image, wxOutputStream& stream, bool verbose = true) override;

protected:
    /// True for a stream that starts with the JNG signature.
    bool DoCanRead(wxInputStream& stream) override;

private:
    peru::P<peru::gui::format::mng::CMNGLoader> m_loader;
    peru::P<peru::gui::format::mng::CJNGSaver> m_saver;
};

}  // namespace wxjng
