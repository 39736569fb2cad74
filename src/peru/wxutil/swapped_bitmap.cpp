// peru/wxutil/swapped_bitmap.cpp: swapping a bitmap out as PNG and back, with
// the adapters from toolkit streams to the base library's streams.
#include "peru/wxutil/swapped_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/stream.h>

#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/exception.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace wxutil {
namespace {

const char kMimeType[] = "image/png";

// The largest count handed to one base-library stream call (32-bit).
constexpr size_t kMaxChunk = INT32_MAX;

void requirePngHandler() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

}  // namespace

/// Writes what the toolkit writes to a base-library stream. An error of that
/// stream must not unwind through the PNG library's C code: it is kept, the
/// toolkit sees a write error, and `rethrow` raises it after the save.
class CSwappedBitmap::CwxOutStreamMapper : public wxOutputStream {
public:
    explicit CwxOutStreamMapper(peru::IOutStream* target) : m_target(target) {}

    void rethrow() const {
        if (m_error)
            std::rethrow_exception(m_error);
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        if (m_error)
            return 0;
        try {
            const auto* at = static_cast<const char*>(buffer);
            for (size_t done = 0; done < size;) {
                size_t n = std::min(size - done, kMaxChunk);
                m_target->write(at + done, static_cast<int32_t>(n));
                done += n;
            }
            return size;
        } catch (...) {
            m_error = std::current_exception();
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
    }

private:
    peru::IOutStream* m_target;  // not owned; valid during one swap-out
    std::exception_ptr m_error;
};

/// Reads for the toolkit from a base-library stream; errors are kept as in
/// `CwxOutStreamMapper`.
class CSwappedBitmap::CwxInStreamMapper : public wxInputStream {
public:
    explicit CwxInStreamMapper(peru::IInStream* source) : m_source(source) {}

    void rethrow() const {
        if (m_error)
            std::rethrow_exception(m_error);
    }

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        if (m_error)
            return 0;
        try {
            int32_t n = m_source->read(buffer, static_cast<int32_t>(std::min(size, kMaxChunk)));
            if (n <= 0)
                m_lasterror = wxSTREAM_EOF;
            return n > 0 ? static_cast<size_t>(n) : 0;
        } catch (...) {
            m_error = std::current_exception();
            m_lasterror = wxSTREAM_READ_ERROR;
            return 0;
        }
    }

private:
    peru::IInStream* m_source;  // not owned; valid during one swap-in
    std::exception_ptr m_error;
};

CSwappedBitmap::CSwappedBitmap(wxBitmap* bitmap) : m_bitmap(bitmap) {}

CSwappedBitmap::~CSwappedBitmap() { delete m_bitmap; }

void CSwappedBitmap::swapOut(peru::IOutStream* out) {
    if (!m_bitmap || !m_bitmap->IsOk())
        throw peru::CError(peru::String("could not swap out instance. No bitmap"));
    peru::newObject<peru::CDataOutStream>(out)->writeString(peru::String("png"));
    requirePngHandler();
    wxImage image = m_bitmap->ConvertToImage();
    CwxOutStreamMapper mapper(out);
    bool saved = image.SaveFile(mapper, kMimeType);
    mapper.rethrow();
    if (!saved)
        throw peru::CError(peru::String("could not swap out instance. PNG not written"));
    // Only now that the data is written may the picture go.
    delete m_bitmap;
    m_bitmap = nullptr;
}

void CSwappedBitmap::swapIn(peru::IInStream* in) {
    peru::String tag = peru::newObject<peru::CDataInStream>(in)->readString();
    if (!tag->equalsIgnoreCase("png"))
        throw peru::CError(peru::String("could not restore instance. Unknown bitmap format"));
    requirePngHandler();
    wxImage image;
    CwxInStreamMapper mapper(in);
    bool loaded = image.LoadFile(mapper, kMimeType, -1);
    mapper.rethrow();
    // The toolkit refuses to make a bitmap of an empty image (an assertion),
    // so unreadable data is reported here.
    if (!loaded || !image.IsOk())
        throw peru::CError(peru::String("could not restore instance. Unreadable PNG data"));
    auto* bitmap = new wxBitmap(image, -1);
    delete m_bitmap;
    m_bitmap = bitmap;
}

}  // namespace wxutil
