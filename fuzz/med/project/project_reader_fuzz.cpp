// Reads arbitrary bytes as a project file. Every file the project names is
// answered by one fixture picture, so that damage gets past the existence
// checks. A refusal, `med::CError` and nothing else is the expected outcome;
// crashes, sanitizer reports, leaks and other escaping errors are faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/filename.h>

#include "med/error.h"
#include "med/project_settings_reader.h"
#include "peru/p.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    auto reader =
        peru::newObject<med::CSettingsReader>(wxFileName("/nonexistent/Show.sedprj"), true);
    reader->setBytes(std::string(reinterpret_cast<const char*>(data), size));
    reader->setFileResolver(
        [](const wxString&) { return wxString(LUMI_FUZZ_FIXTURE_PICTURE); });
    try {
        if (reader->loadState())
            (void)reader->getState();
    } catch (const med::CError&) {
        // A fault inside a section: the expected outcome of damage.
    }
    return 0;
}
