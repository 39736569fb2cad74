// Reads arbitrary bytes as the encoder settings documents, as the worker
// reads the parameters of a build-encoder request: the first byte chooses
// the video or the audio reader. The readers never throw; crashes and
// sanitizer reports are faults. Texts the records point to are touched.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mge/slv/encoder_info_reader.h"
#include "peru/exception.h"
#include "peru/string.h"

namespace {

size_t touch(const char* text) { return text ? std::strlen(text) : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    try {
        peru::String document = peru::String::fromUTF8(reinterpret_cast<const char*>(data + 1),
                                                       static_cast<int>(size - 1));
        size_t total = 0;
        if (data[0] & 1) {
            auto list = mge::slv::readAudioEncoderInfos(document);
            for (const mge::SAudioEncoderInfo& record : list.records)
                total += touch(record.infile) + touch(record.baseUri);
        } else {
            auto list = mge::slv::readVideoEncoderInfos(document);
            for (const mge::SVideoEncoderInfo& record : list.records)
                total += touch(record.infile) + touch(record.baseUri) + touch(record.tempUri);
        }
        (void)total;
    } catch (const peru::CException&) {
        // Invalid UTF-8 may be refused by the string itself before the
        // reader sees it; that refusal is the expected outcome.
    }
    return 0;
}
