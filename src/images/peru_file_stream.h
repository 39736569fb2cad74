// images/peru_file_stream.h: a chunk file stream over a base library stream.
#pragma once

#include "images/base_stream.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {
class String;
}

namespace chf {

/// Works on a seekable stream of the base library (a disk or memory stream).
/// It can grow its stream but not shorten it, so removing space is refused
/// before any byte moves. Writing to a read-only stream, a stream without a
/// seek, or growing by 4 GiB or more at once raise `peru::CError`. Confined
/// to one thread.
class IMAGES_EXPORT CPeruFileStream : public CBaseStream {
public:
    explicit CPeruFileStream(peru::IBase* stream);
    /// Opens a seekable input stream on the URI `uriText` through the stream
    /// manager with `shareMode`; raises `peru::CFileNotFoundError` when there
    /// is none.
    CPeruFileStream(const peru::String& uriText, int32_t shareMode);

    int64_t getPosition() override;
    int64_t getLength() override;
    void setPosition(int64_t position) override;
    void write(const void* buffer, int32_t count) override;
    void read(void* buffer, int32_t count) override;
    void truncate(int64_t length) override;
    void extend(int64_t length) override;
    bool canTruncate() const override { return false; }

protected:
    ~CPeruFileStream() override;

private:
    peru::P<peru::IBase> m_stream;
};

}  // namespace chf
