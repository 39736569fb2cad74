// Any bytes as the movie description of the engine's extractors and as the serial form of an
// engine context: the engine's own guard and reader must refuse what they cannot read with
// a last error; crashes, sanitizer reports, hangs and leaks are faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quorvane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    quorvane_animation_node_params params{};
    params.width = 8;
    params.height = 8;
    params.infile = text.c_str();
    params.baseUri = "C:\\";
    params.frameRateNum = 25;
    params.frameRateDen = 1;
    quorvane_context* context = MovieDisc_createContext(nullptr, 0);
    if (!context)
        return 0;
    context->vtbl->readSerialized(context, text.c_str());
    if (quorvane_extractor* x =
            MovieDisc_getAnimationExtractor(nullptr, context, &params, 1, 0, nullptr))
        x->vtbl->release(x);
    // The sound extractor reads the same text; its chunks would open the files it names.
    quorvane_audio_extractor_params sound{44100, 0, text.c_str(), "C:\\", "", "", ""};
    if (quorvane_audio_extractor* a = MovieDisc_getAudioExtractor(nullptr, context, &sound, 0, 0))
        a->vtbl->release(a);
    if (quorvane_error* e = MovieDisc_getLastError())
        e->vtbl->release(e);
    context->vtbl->release(context);
    return 0;
}
