// Reads arbitrary bytes as a production profiles catalogue and walks every
// level and its parameter tables. A parse error (or no catalogue) is the
// expected outcome; crashes, sanitizer reports and leaks are faults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "med/profile/media_formats_reader.h"
#include "peru/exception.h"

namespace {

using namespace med::profile;

void askParameters(IMediaParameter* table) {
    table->getInt("gop", 0);
    table->getDouble("maxbpp", -1);
    table->getString("codec", "");
}

void walkAspect(IVideoAspect* aspect) {
    if (!aspect)
        return;
    askParameters(aspect->getParameters().get());
    for (int32_t q = 0; q < aspect->getQualityCount(); ++q)
        askParameters(aspect->getQuality(q)->getParameters().get());
}

void walkCatalogue(IMediaFormats& catalogue) {
    for (int32_t f = 0; f < catalogue.getFormatCount(); ++f) {
        peru::P<IMediaFormat> format = catalogue.getFormat(f);
        askParameters(format->getParameters().get());
        for (int32_t p = 0; p < format->getProfileCount(); ++p) {
            peru::P<IProfile> profile = format->getProfile(p);
            for (int32_t v = 0; v < profile->getVideoCount(); ++v) {
                peru::P<IVideo> video = profile->getVideo(v);
                walkAspect(video->getAspect4to3().get());
                walkAspect(video->getAspect16to9().get());
                int32_t numerator, denominator;
                for (int32_t r = 0; r < video->getFrameRates()->getCount(); ++r)
                    video->getFrameRates()->getFrameRate(r, numerator, denominator);
            }
            for (int32_t a = 0; a < profile->getAudioCount(); ++a) {
                peru::P<IAudio> audio = profile->getAudio(a);
                for (int32_t q = 0; q < audio->getQualityCount(); ++q)
                    askParameters(audio->getQuality(q)->getParameters().get());
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        std::string reason;
        peru::P<IMediaFormats> catalogue = readMediaFormats(
            std::string_view(reinterpret_cast<const char*>(data), size), reason);
        if (catalogue)
            walkCatalogue(*catalogue);
    } catch (const peru::CException&) {
        // A number that is not one refuses the catalogue: the expected outcome.
    }
    return 0;
}
