// peru/gui/format/i_image_saver.h: what every image saver answers.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/format/image_load_options.h"
#include "peru/i_out_stream.h"
#include "peru/i_uri.h"

namespace peru::gui {

/// Writes pictures. `format` names the wanted file format (any object, for
/// example a MIME type text object); null asks for no particular format.
/// The `OrFail` forms raise `CFileFormatNotSupportedError` where the others
/// answer false. The caller owns and closes the streams.
class PERU_GUI_FORMAT_EXPORT IImageSaver : public virtual IBase {
public:
    virtual bool canSaveImage(IBase* format, const SImageLoadOptions& options) = 0;
    virtual bool saveImage(IImage* image, IOutStream* stream, IBase* format,
                           const SImageLoadOptions& options) = 0;
    virtual bool saveImage(IImage* image, const IURI* uri, IBase* format,
                           const SImageLoadOptions& options) = 0;
    virtual void saveImageOrFail(IImage* image, IOutStream* stream, IBase* format,
                                 const SImageLoadOptions& options) = 0;
    virtual void saveImageOrFail(IImage* image, const IURI* uri, IBase* format,
                                 const SImageLoadOptions& options) = 0;
};

}  // namespace peru::gui
