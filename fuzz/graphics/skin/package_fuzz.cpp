// Reads arbitrary bytes as a skin package, paints every state of every skin
// it holds into a small bitmap, and writes the skins as XML again. Empty
// packages and errors of our own classes are the expected outcome of damage;
// crashes, huge allocations, endless recursion, sanitizer reports and leaks
// are faults. Skins draw with the toolkit: run under Xvfb.
#include <cstddef>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/skin/i_text_source.h"
#include "graphics/skin/package.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state.h"
#include "graphics/skin/state_painter.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

namespace {

class CCaption : public peru::CObject, public virtual graphics::skin::ITextSource {
public:
    wxString getText(const wxString&) override { return "Play"; }
};

void paintAll(graphics::skin::CPackage& package) {
    peru::P<CCaption> caption = peru::newObject<CCaption>();
    peru::P<graphics::skin::CStatePainter> painter = graphics::skin::CStatePainter::create();
    wxBitmap target(64, 32, 24);
    graphics::CEffectDC dc(target);
    peru::P<graphics::TEffectGraphicsContext> graphics = graphics::TEffectGraphicsContext::create(dc);
    for (const auto& skin : package.getSkins())
        for (const auto& state : skin->getStates())
            for (int scaleMode : {0, 1}) {
                graphics::SPaintContext context(&dc, nullptr);
                context.matrix = graphics::SMatrix::makeScale(3, 3);
                context.scaleMode = scaleMode;
                context.paintState = 2;
                painter->paintState(*state, context, *graphics, graphics::SRect(1, 1, 15, 7),
                                    caption.get(), nullptr, nullptr);
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    try {
        wxMemoryInputStream in(data, size);
        peru::P<graphics::skin::CPackage> package = graphics::skin::CPackage::create();
        package->loadFrom(in);
        paintAll(*package);
        wxXmlNode root(wxXML_ELEMENT_NODE, "project");
        peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
        package->writeXml(&root, store.get());
    } catch (const peru::CException&) {
        // Our own errors (stores, swapper) are the expected outcome of damage.
    }
    return 0;
}
