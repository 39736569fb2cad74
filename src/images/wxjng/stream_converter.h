// images/wxjng/stream_converter.h: a wxWidgets input stream read as a peru stream.
#pragma once

#include <wx/stream.h>

#include "images_wxjng_export.h"
#include "peru/i_in_stream.h"
#include "peru/object.h"

namespace wxjng {

/// Presents a `wxInputStream` (not owned: the caller keeps it alive) as a
/// `peru::IInStream`. Its URI is always "file:///c:/dummy/dummy.jng", so
/// that the MNG loader's name test takes the stream as JNG. Reads answer the
/// bytes the wrapped stream delivered; `readFully` and `skipFully` raise
/// `peru::CEndOfStreamError` when fewer came. Confined to the thread that
/// uses the wrapped stream.
class IMAGES_WXJNG_EXPORT CStreamConverter : public peru::CObject, public virtual peru::IInStream {
public:
    explicit CStreamConverter(wxInputStream& stream) : m_stream(stream) {}
    ~CStreamConverter() override;

    int64_t getPosition() override;
    /// -1 when the wrapped stream cannot tell.
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    peru::P<peru::IURI> getURI() override;

    void copyTo(peru::IOutStream* out, void* buffer, int32_t bufferSize,
                peru::ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

private:
    wxInputStream& m_stream;
};

}  // namespace wxjng
