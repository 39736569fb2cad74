// Reads arbitrary bytes as the credit page templates' catalogue
// ("creditsmodules.xml") for both credits types. The reader raises nothing:
// damage leaves modules out; crashes, sanitizer reports and leaks are faults.
#include <cstddef>
#include <cstdint>

#include "med/credits/credits_wizard_edit_modules_list_parser.h"
#include "support/fuzz_file.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > lumi_fuzz::kMaxInput)
        return 0;
    const wxFileName file(lumi_fuzz::writeInputFile(data, size, "creditsmodules.xml"));
    for (int type : {0, 1}) {
        peru::P<med::CCreditsWizardEditModulesListParser> parser;
        med::CCreditsWizardEditModulesListParser::create(parser, file, type, 16.0 / 9.0);
        for (int index = 0; index < parser->getModuleCount(); ++index)
            parser->getModuleDocument(index)->getContentBox();
    }
    return 0;
}
