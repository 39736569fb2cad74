// graphics/data_object_graphic_document.h: the clipboard form of a graphic
// document: a ZIP archive in memory holding the document's resources and,
// last, "graphic-document.xml". The clipboard access point is clipboard.h.
#pragma once

#include <wx/dataobj.h>

#include "graphics_export.h"

namespace graphics {

class CGraphicContainer;

/// A custom data object of the format "tolmerra.graphics.graphic-document"
/// (an X selection target of that name). Main thread only. Reading passes
/// the element readers' errors on; bytes that are no archive or hold no
/// readable document read as nothing.
class GRAPHICS_EXPORT CDataObjectGraphicDocument : public wxCustomDataObject {
public:
    static const char* const kFormatName;
    static const char* const kDocumentEntry;
    /// Most bytes of "graphic-document.xml" that are read.
    static constexpr size_t kMaxDocumentBytes = size_t(64) << 20;

    CDataObjectGraphicDocument();

    static wxDataFormat getFormat();
    /// Fills `data` with the archive of the container (pictures as PNG).
    static void writeDocument(wxCustomDataObject& data, CGraphicContainer& container);
    /// Reads the archive into the container inside an update bracket; false
    /// only when it has no "graphic-document.xml". XML that does not parse
    /// leaves the container unchanged.
    static bool readDocument(const wxCustomDataObject& data, CGraphicContainer& container);
};

}  // namespace graphics
