// Reads arbitrary bytes as a Ken Burns template file and writes the
// templates read back. Any outcome but a crash, a sanitizer report or a
// leak is expected.
#include <cstddef>
#include <cstdint>

#include "med/effects/ken_burns_effect_list_loader.h"
#include "support/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    const std::string path = lumi_fuzz::writeInputFile(data, size, "kenburns_effects.xml");
    peru::P<med::CKenBurnsEffectListLoader> loader = med::CKenBurnsEffectListLoader::create();
    if (loader->load(wxFileName(path)))
        loader->save(wxFileName(path + ".out"));
    return 0;
}
