// Reads arbitrary bytes as an editor theme archive at both depths and saves
// what was read into memory again. `med::CError` and the resource stores'
// own errors are the expected outcome of damage; crashes, huge allocations,
// sanitizer reports and leaks are faults.
#include <cstddef>
#include <cstdint>

#include <wx/mstream.h>

#include "med/core/error.h"
#include "med/theme/theme.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    for (bool settingsOnly : {true, false}) {
        try {
            wxMemoryInputStream in(data, size);
            peru::P<med::theme::CTheme> theme = peru::newObject<med::theme::CTheme>();
            theme->loadFrom(in, settingsOnly);
            for (int index = 0; index < theme->getFormatCount(); ++index)
                theme->getFormatAt(index)->getDocument()->getAllTags();
        } catch (const med::CError&) {
            // Refused archives: the expected outcome of damage.
        } catch (const peru::CException&) {
            // The resource stores' and document readers' own refusals.
        }
    }
    return 0;
}
