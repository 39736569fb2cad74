// Reads arbitrary bytes as a graphic document as graphics_document_xml does, then
// paints it the two ways the program renders stored documents: at its own units
// through a matrix (the worker's overlays, disc-menu buttons) and fitted by its
// content box (previews, thumbnails), then each element in the editor's states with
// a hit test for transparency at its centre. Values from the file reach the painters as they
// stand: centres and sizes out of any picture, NaN and infinities among them. Errors of
// our own classes are the expected outcome; crashes, sanitizer reports (a double out of
// an int's range among them) and leaks are faults. Run under Xvfb.
#include <cstddef>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "graphics/document_input.h"
#include "graphics/document_renderer.h"
#include "graphics/graphic_element.h"
#include "graphics/matrix.h"
#include "graphics/paint_context.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    try {
        peru::P<graphics::CGraphicDocument> document = lumi_fuzz::readDocument(data, size);
        graphics::renderDocumentThroughMatrix(64, 48, graphics::SMatrix::identity(), document.get(),
                                              0);
        graphics::renderElementsToBitmap(64, 48, document.get(), nullptr, true, graphics::SPoint(),
                                         0);
        wxBitmap editor(64, 48, 24);
        wxMemoryDC dc(editor);
        graphics::SPaintContext context(&dc, nullptr);
        context.targetRect = graphics::SRect(0, 0, 64, 48);
        context.visibleRect = context.targetRect;
        for (int state : {1, 2}) {
            context.paintState = state;
            for (int i = 0; i < document->getCount(); ++i) {
                peru::P<graphics::CGraphicElement> element = document->getElement(i);
                element->paint(context);
                const graphics::SPoint centre = element->getCenter();
                element->isTransparentAt(centre.x, centre.y, context);
            }
        }
    } catch (const peru::CException&) {
    }
    return 0;
}
