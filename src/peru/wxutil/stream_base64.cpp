// peru/wxutil/stream_base64.cpp: Base64 of a toolkit stream.
#include "peru/wxutil/stream_base64.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include <wx/stream.h>

#include "peru/base64.h"
#include "peru/object_error.h"

namespace wxutil {

void readStreamBase64(wxInputStream& stream, wxString& out) {
    out.clear();
    const size_t size = stream.GetSize();
    if (size > static_cast<size_t>(INT32_MAX))
        throw peru::CInvalidArgError("stream", "wxutil::readStreamBase64");
    // A stream may deliver less than asked in one read: read on until the
    // size is reached or nothing more comes, and encode only what came.
    std::vector<char> bytes(size);
    size_t done = 0;
    while (done < size) {
        stream.Read(bytes.data() + done, size - done);
        const size_t read = stream.LastRead();
        if (read == 0)
            break;
        done += read;
    }
    std::unique_ptr<char[]> text(
        peru::base64EncodeUnpadded(bytes.data(), static_cast<int32_t>(done)));
    if (!text)
        throw std::bad_alloc();
    out = wxString::FromAscii(text.get());
}

}  // namespace wxutil
