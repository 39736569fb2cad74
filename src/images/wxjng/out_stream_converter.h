// images/wxjng/out_stream_converter.h: a wxWidgets output stream written as a
// peru stream.
#pragma once

#include <wx/stream.h>

#include "images_wxjng_export.h"
#include "peru/i_out_stream.h"
#include "peru/object.h"

namespace wxjng {

/// Presents a `wxOutputStream` (not owned: the caller keeps it alive) as a
/// `peru::IOutStream`. A write the wrapped stream does not take whole raises
/// `peru::CStreamError`. It has no URI. Confined to the thread that uses the
/// wrapped stream.
class IMAGES_WXJNG_EXPORT COutStreamConverter : public peru::CObject,
                                                public virtual peru::IOutStream {
public:
    explicit COutStreamConverter(wxOutputStream& stream) : m_stream(stream) {}
    ~COutStreamConverter() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    peru::P<peru::IURI> getURI() override;

    void copyFrom(peru::IInStream* in, void* buffer, int32_t bufferSize,
                  peru::ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    /// Nothing to do: the wrapped stream is flushed by its owner.
    void flush() override;

private:
    wxOutputStream& m_stream;
};

}  // namespace wxjng
