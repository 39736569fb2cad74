// Reads arbitrary bytes as a ZIP archive through the catalogue: its
// directory, every entry as a picture (fitted and not), a named entry and a
// memory resource. Null results are the expected outcome of damage; crashes,
// sanitizer reports, huge allocations and leaks are faults.
#include <cstddef>
#include <cstdint>

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/zip_catalogue.h"
#include "support/image_handlers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumi_fuzz::startImageHandlers();
    wxMemoryInputStream in(data, size);
    wxZipInputStream zip(in);
    peru::P<graphics::CZipCatalogue> catalogue = peru::newObject<graphics::CZipCatalogue>(&zip);
    const int count = catalogue->getEntryCount();
    for (int i = 0; i < count && i < 64; ++i) {
        wxZipEntry* entry = catalogue->getEntry(i);
        if (catalogue->openZipEntry(*entry))
            catalogue->loadOpenEntryPicture(entry->GetName(),
                                            wxSize(i % 2 ? 16 : -1, i % 2 ? 8 : -1));
    }
    wxXmlNode parent(wxXML_ELEMENT_NODE, "project");
    wxXmlNode* child = new wxXmlNode(&parent, wxXML_ELEMENT_NODE, "bytes");
    child->AddAttribute("name", "memory0");
    child->AddAttribute("size", "4096");
    wxMemoryBuffer memory;
    catalogue->getMemory(&parent, "bytes", memory);
    catalogue->openEntry("graphic-document.xml");
    return 0;
}
