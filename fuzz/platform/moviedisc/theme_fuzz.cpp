// Any bytes as the theme file of a theme item: the engine reads its length and must log
// what it cannot read and still render the frame; crashes, sanitizer reports, hangs and
// leaks are faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quorvane.h"
#include "support/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    const std::string path = lumi_fuzz::writeInputFile(data, size, "fuzz.theme");
    const std::string infile =
        "<infile><videotracklist duration=\"0.04\"><track start=\"0\" duration=\"0.04\"><theme "
        "duration=\"0\" src=\"" +
        path + "\"/></track></videotracklist></infile>";
    quorvane_animation_node_params params{};
    params.width = 8;
    params.height = 8;
    params.infile = infile.c_str();
    params.baseUri = "C:\\";
    params.frameRateNum = 25;
    params.frameRateDen = 1;
    if (quorvane_extractor* x =
            MovieDisc_getAnimationExtractor(nullptr, nullptr, &params, 1, 0, nullptr)) {
        x->vtbl->play(x);
        x->vtbl->advance(x);
        x->vtbl->release(x);
    }
    if (quorvane_error* e = MovieDisc_getLastError())
        e->vtbl->release(e);
    return 0;
}
