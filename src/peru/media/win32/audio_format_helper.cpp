// peru/media/win32/audio_format_helper.cpp: format probing and choice.
#include "peru/media/win32/audio_format_helper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <portaudio.h>

#include "peru/array.h"
#include "peru/string_format.h"
#include "peru/win32/debug_trace.h"

namespace peru::media::win32 {

namespace {

const int32_t kRates[] = {8000,  9600,  11025, 12000, 16000, 22050, 24000,
                          32000, 44100, 48000, 88200, 96000, 192000};
const int32_t kBits[] = {8, 16, 24, 32};

P<IArray> probe(int32_t deviceIndex, int32_t maxChannels, bool input) {
    P<IArray> formats = CArray::create();
    // 128 reported channels are cut to 8, which still means up to 8 * 4 * 13 = 416 queries; 0
    // channels skip the loop and give an empty list.
    const int32_t channels = std::min(maxChannels, CAudioFormatHelper::kMaxProbedChannels);
    // The nesting sets the list order: channels, then width, then rate, each ascending.
    // findBestFormat lets the later of two equal candidates win, so reordering the loops changes
    // its choice.
    for (int32_t c = 1; c <= channels; ++c) {
        for (int32_t bits : kBits) {
            for (int32_t rate : kRates) {
                PaStreamParameters parameters = {};
                parameters.device = deviceIndex;
                parameters.channelCount = c;
                parameters.sampleFormat = CAudioFormatHelper::sampleFormatOf(bits);
                parameters.suggestedLatency = 0;
                parameters.hostApiSpecificStreamInfo = nullptr;
                // A null direction tells PortAudio that only the other one is wanted, so input and
                // output are probed separately.
                const PaError answer = Pa_IsFormatSupported(input ? &parameters : nullptr,
                                                            input ? nullptr : &parameters, rate);
                if (answer == paFormatIsSupported)
                    formats->add(newObject<CAudioFormat>(rate, bits, c).get());
            }
        }
    }
    return formats;
}

}  // namespace

unsigned long CAudioFormatHelper::sampleFormatOf(int32_t bits) {
    switch (bits) {
    case 32:
        return paInt32;
    case 24:
        return paInt24;
    case 16:
        return paInt16;
    case 8:
        return paInt8;
    default:
        // Matches no PortAudio sample format, so callers can test for it.
        return 0;
    }
}

P<IArray> CAudioFormatHelper::getSupportedInputFormats(int32_t deviceIndex,
                                                       int32_t maxInputChannels) {
    return probe(deviceIndex, maxInputChannels, true);
}

P<IArray> CAudioFormatHelper::getSupportedOutputFormats(int32_t deviceIndex,
                                                        int32_t maxOutputChannels) {
    CStringFormat line("pDeviceInfo->maxOutputChannels=%d");
    line.doInt(maxOutputChannels);
    String text = line.toString().toUTF16();
    tlm_trace(__LINE__, static_cast<const char16_t*>(text->getData()), u"audio_format_helper.cpp");
    return probe(deviceIndex, maxOutputChannels, false);
}

P<CAudioFormat> CAudioFormatHelper::findBestFormat(IArray* formats, int32_t rate,
                                                   int32_t bytesPerSample, int32_t channels) {
    P<CAudioFormat> best;
    // Larger than any ordinary distance, so the first format in the list is taken as the starting
    // point.
    int64_t bestRate = std::numeric_limits<int32_t>::max();
    int64_t bestWidth = std::numeric_limits<int32_t>::max();
    int64_t bestChannels = std::numeric_limits<int32_t>::max();
    const int32_t count = formats ? formats->getCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        CAudioFormat* format = dynamic_cast<CAudioFormat*>(formats->get(i));
        if (!format)
            continue;
        // Widened to 64 bits before subtracting, so an extreme wish cannot overflow.
        const int64_t rateDistance = std::llabs(int64_t{rate} - format->getSampleRate());
        const int64_t widthDistance =
            std::llabs(int64_t{bytesPerSample} - format->getBytesPerSample());
        const int64_t channelDistance = std::llabs(int64_t{channels} - format->getChannelCount());
        // A closer rate cannot make up for a worse width or channel count. For 44100 Hz, 2 bytes
        // and 2 channels, 48000/2/1 followed by 44100/1/2 keeps the first, because its width
        // distance of 0 beats 1. Ties go to the later entry: a wish for 46050 Hz is 1950 away from
        // both 44100 and 48000 and ends at 48000 when width and channels are equal.
        if (rateDistance <= bestRate && widthDistance <= bestWidth &&
            channelDistance <= bestChannels) {
            best = format;
            bestRate = rateDistance;
            bestWidth = widthDistance;
            bestChannels = channelDistance;
        }
    }
    return best;
}

}  // namespace peru::media::win32
