// peru/remote_wire.cpp: bounded text reads of the remote-call wire form.
#include "peru/remote_wire.h"

#include <memory>
#include <string>

#include "peru/remote_exception.h"

namespace peru {

String readRemoteString(IDataInStream* in, uint32_t limit) {
    const uint32_t count = in->readUInt32();
    if (count > limit)
        throw CRemoteException(String("Remote string too long: ") +
                               String::fromInt64(static_cast<int64_t>(count)));
    if (count == 0)
        return String("");
    // The bytes are read in pieces, so a stream that ends early costs no
    // more memory than it delivered.
    constexpr uint32_t kPiece = 64 * 1024;
    std::unique_ptr<char[]> bytes(new char[count <= kPiece ? count : kPiece]);
    std::string text;
    for (uint32_t done = 0; done < count;) {
        const uint32_t piece = count - done < kPiece ? count - done : kPiece;
        in->readFully(bytes.get(), static_cast<int32_t>(piece));
        text.append(bytes.get(), piece);
        done += piece;
    }
    return String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

String readRemoteWord(IDataInStream* in) {
    return readRemoteString(in, kMaxRemoteWordBytes);
}

}  // namespace peru
