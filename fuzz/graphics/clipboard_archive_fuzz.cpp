// Reads arbitrary bytes as the clipboard's document archive (what any X
// client can put on the clipboard in our format) into a document, then
// writes that document as an archive and reads it again. Errors of our own
// classes are the expected outcome; crashes, huge allocations, sanitizer
// reports and leaks are faults. The elements need a running toolkit: run
// under Xvfb.
#include <cstddef>
#include <cstdint>

#include "graphics/data_object_graphic_document.h"
#include "graphics/graphic_container.h"
#include "peru/exception.h"
#include "support/gui_toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > (1u << 20))
        return 0;
    try {
        graphics::CDataObjectGraphicDocument pasted;
        pasted.SetData(size, data);
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        graphics::CDataObjectGraphicDocument::readDocument(pasted, *document);
        graphics::CDataObjectGraphicDocument copied;
        graphics::CDataObjectGraphicDocument::writeDocument(copied, *document);
        graphics::CDataObjectGraphicDocument::readDocument(copied,
                                                           *graphics::CGraphicDocument::create());
    } catch (const peru::CException&) {
        // Our own error for damaged input: the expected outcome.
    }
    return 0;
}
