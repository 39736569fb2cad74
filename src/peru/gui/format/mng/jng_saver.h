// peru/gui/format/mng/jng_saver.h: RGBA images written as JNG files.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image.h"
#include "peru/i_out_stream.h"
#include "peru/object.h"

namespace peru::gui::format::mng {

/// Writes an image as a JNG file: a JHDR for colour with alpha, the alpha
/// channel as one grey JPEG (JDAA), the colour as one RGB JPEG (JDAT), IEND.
/// Every file carries an alpha channel, also for opaque images. Called
/// directly (it is not an image manager saver); stateless apart from the
/// quality, so one saver may serve any thread one call at a time.
class PERU_GUI_FORMAT_EXPORT CJNGSaver : public CObject {
public:
    /// Holds the stream libmng's write callback writes to, for one save.
    class PERU_GUI_FORMAT_EXPORT CUserData : public CObject {
    public:
        explicit CUserData(IOutStream* stream) : m_stream(stream) {}
        ~CUserData() override;
        IOutStream* getStream() const { return m_stream.get(); }

    private:
        P<IOutStream> m_stream;
    };

    CJNGSaver();
    ~CJNGSaver() override;

    /// Writes the whole file to `stream`, which stays open. Raises
    /// `CMNGError` when a row cannot be read, a JPEG cannot be compressed
    /// (nothing is written then) or libmng fails; a failing stream may be
    /// left with part of the file.
    void save(IImage* image, IOutStream* stream);

    int32_t getQuality() const { return m_quality; }

private:
    int32_t m_quality = 90;
};

}  // namespace peru::gui::format::mng
