// Reads arbitrary bytes as a transition and as a filter description (with a
// picture beside them for "icon" to find) and asks the items for their
// values. A refused file or a typed error is the expected outcome; crashes,
// sanitizer reports and leaks are faults.
#include <cstddef>
#include <cstdint>

#include "med/core/i_error.h"
#include "med/effects/plugin_item.h"
#include "support/fuzz_file.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > lumi_fuzz::kMaxInput || !lumi_fuzz::startGuiToolkit())
        return 0;
    const std::string path = lumi_fuzz::writeInputFile(data, size, "transition_fuzz.xml");
    for (peru::P<med::CPluginItem> item :
         {peru::P<med::CPluginItem>(med::CAnimationItem::create()),
          peru::P<med::CPluginItem>(med::CFilterItem::create())}) {
        try {
            item->load(path);
            item->getParams();
            item->getFile();
        } catch (const med::IError&) {
        }
    }
    return 0;
}
