// Reads arbitrary bytes as a ".authedtheme" archive, once for its settings
// and once whole, with the skin test package installed. false answers and
// errors of our own classes are the expected outcome; crashes, sanitizer
// reports and leaks are faults. Documents need a running toolkit: run under
// Xvfb.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/filename.h>

#include "authed/data/graphic_element_factory.h"
#include "authed/data/theme.h"
#include "graphics/element_types.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "graphics/skin/package.h"
#include "graphics/skin/packages.h"
#include "graphics/skin/skin.h"
#include "peru/exception.h"
#include "support/fuzz_input.h"
#include "support/gui_toolkit.h"

namespace {

peru::P<graphics::skin::CPackages> testSkins() {
    static peru::P<graphics::skin::CPackages> skins = [] {
        // As the editor registers them: the disc-menu elements (movie images
        // among them) before the skins.
        graphics::registerGraphicElementFactory(
            peru::newObject<authed::data::CGraphicElementFactory>());
        graphics::registerGraphicElementFactory(
            peru::newObject<graphics::skin::CGraphicElementSkinFactory>());
        auto packages = peru::newObject<graphics::skin::CPackages>();
        peru::P<graphics::skin::CPackage> package = graphics::skin::CPackage::create();
        package->load(wxFileName(LUMI_SKIN_PACKAGE));
        packages->addPackage(package);
        return packages;
    }();
    return skins;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > lumi_fuzz::kMaxInput)
        return 0;
    const wxFileName file(
        wxString::FromUTF8(lumi_fuzz::writeInputFile(data, size, "fuzz.authedtheme").c_str()));
    for (bool settingsOnly : {true, false}) {
        try {
            peru::P<authed::data::CTheme> theme = peru::newObject<authed::data::CTheme>();
            theme->load(testSkins(), file, settingsOnly);
        } catch (const peru::CException&) {
            // Refused input (an unknown skin id, a broken document): expected.
        }
    }
    return 0;
}
