// Reads arbitrary bytes as a graphic document as graphics_document_xml does, then
// paints it the two ways the program renders stored documents: at its own units
// through a matrix (the worker's overlays, disc-menu buttons) and fitted by its
// content box (previews, thumbnails). Values from the file reach the painters as they
// stand: centres and sizes out of any picture, NaN and infinities among them. Errors of
// our own classes are the expected outcome; crashes, sanitizer reports (a double out of
// an int's range among them) and leaks are faults. Run under Xvfb.
#include <cstddef>
#include <cstdint>

#include <wx/bitmap.h>

#include "graphics/document_input.h"
#include "graphics/document_renderer.h"
#include "graphics/matrix.h"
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
    } catch (const peru::CException&) {
    }
    return 0;
}
