// graphics/zip_resources.h: the writing store that puts every resource of a
// document into its own entry of a ZIP archive ("text%d.xml", "memory%d",
// "image%d.<ext>", one counter for all). The reading side is
// zip_catalogue.h.
#pragma once


#include <wx/string.h>

#include "graphics/resource_store.h"
#include "graphics/unique_resources.h"
#include "graphics_export.h"
#include "peru/object.h"

class wxZipOutputStream;

namespace graphics {

/// Hands out 0, 1, 2, ...
class GRAPHICS_EXPORT CIdGenerator : public peru::CObject {
public:
    int nextId() { return m_next++; }

private:
    int m_next = 0;
};

/// Made over an open ZIP output stream that outlives it; its owner adds its
/// own XML entry and closes the archive. Confined to one thread (wx
/// pictures: the main thread). A type clash of unique ids raises
/// `peru::CException`.
class GRAPHICS_EXPORT CZipResources : public peru::CObject, public IResourceOutputStore {
public:
    explicit CZipResources(wxZipOutputStream* stream);
    ~CZipResources() override;

    void addRichTextBuffer(wxXmlNode* parent, const wxString& name,
                           wxRichTextBuffer& buffer) override;
    /// ICO for a source named "*.ico", else PNG with the switch on, else JNG
    /// for pictures with mask or alpha, else JPEG.
    void addBitmap(wxXmlNode* parent, const wxString& name, const wxBitmap& bitmap,
                   const wxFileName& source) override;
    void addUniqueResource(wxXmlNode* node, const wxString& type,
                           IReusableResource* resource) override;
    void addMemory(wxXmlNode* parent, const wxString& name, const wxMemoryBuffer& memory) override;
    void setPngMode(bool on) override;
    bool isPngMode() override;
    /// Forgets the ids written so far (each page of an export complete by
    /// itself); entry numbers go on.
    void clearUniqueResources();

private:
    /// Starts entry `name` and appends the child naming it.
    wxXmlNode* startEntry(wxXmlNode* parent, const wxString& resourceName,
                          const wxString& entryName);

    wxZipOutputStream* m_stream;
    CIdGenerator m_entryNumbers;
    bool m_pngMode = false;
    CUniqueResources m_unique;
};

}  // namespace graphics
