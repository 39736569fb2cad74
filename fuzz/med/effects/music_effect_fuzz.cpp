// Reads arbitrary bytes as a music effect description in a catalogue folder of its own and
// asks the effect for its values. Any outcome but a crash, a sanitizer report or a leak is
// expected: the reader raises nothing.
#include <cstddef>
#include <cstdint>

#include <wx/filename.h>

#include "med/music/music_effect.h"
#include "support/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput)
        return 0;
    const std::string path = lumi_fuzz::writeInputFile(data, size, "effect_fuzz.xml");
    const wxFileName folder = wxFileName(wxString::FromUTF8(path)).GetPath();
    peru::P<med::CMusicEffect> effect = peru::newObject<med::CMusicEffect>(folder, nullptr);
    if (effect->load(wxString::FromUTF8(path))) {
        effect->getListText();
        effect->getSoundFile();
        effect->clone();
    }
    return 0;
}
