// graphics/base64_resources.h: the store that keeps every resource inside
// the XML as unpadded base64 text: documents in project files, credits and
// the movie description. One instance per write or read job.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/resource_store.h"
#include "graphics/skin_manager.h"
#include "graphics/unique_resources.h"
#include "graphics_export.h"
#include "peru/object.h"

class wxMemoryInputStream;
class wxMemoryOutputStream;

namespace graphics {

/// With file links on (project files and the movie description only), a
/// picture whose source file exists is written as its file name by its
/// owner and loaded from that file when read.
class GRAPHICS_EXPORT CBase64Resources : public peru::CObject,
                                         public virtual IResourceOutputStore,
                                         public virtual IResourceInputStore {
public:
    /// Links off; rich texts made by the skin manager.
    CBase64Resources();
    ~CBase64Resources() override;

    void setLinkFiles(bool on) { m_linkFiles = on; }
    bool isLinkFiles() const { return m_linkFiles; }
    void setRichTextBufferFactory(ICreateRichTextBufferFactory* factory) { m_factory = factory; }
    /// Pictures read as none because their header claims more pixels than
    /// the picture budget (or gives no size); counted so that a reader can
    /// refuse such a document instead of drawing it without them.
    int getRefusedPictureCount() const { return m_refusedPictures; }

    /// The stream's whole content as a child `name` with one CDATA section.
    wxXmlNode* addBase64Node(wxXmlNode* parent, const wxString& name,
                             const wxMemoryOutputStream& stream);
    /// A stream over the decoded bytes, which it owns; null when the child
    /// is missing or empty. Owned by the caller.
    std::unique_ptr<wxMemoryInputStream> getBase64Stream(const wxXmlNode* parent,
                                                         const wxString& name);

    void addRichTextBuffer(wxXmlNode* parent, const wxString& name,
                           wxRichTextBuffer& buffer) override;
    /// JNG with a mask or alpha, else JPEG; nothing when linked.
    void addBitmap(wxXmlNode* parent, const wxString& name, const wxBitmap& bitmap,
                   const wxFileName& source) override;
    void addUniqueResource(wxXmlNode* node, const wxString& type,
                           IReusableResource* resource) override;
    void addMemory(wxXmlNode* parent, const wxString& name, const wxMemoryBuffer& memory) override;
    void setPngMode(bool /*on*/) override {}
    bool isPngMode() override { return false; }

    wxRichTextBuffer* getRichTextBuffer(const wxXmlNode* parent, const wxString& name) override;
    wxBitmap* getBitmap(const wxXmlNode* parent, const wxString& name,
                        wxFileName& fileName) override;
    wxBitmap* loadBitmap(const wxXmlNode* parent, const wxString& name, int bitmapType,
                         wxFileName& fileName) override;
    bool getMemory(const wxXmlNode* parent, const wxString& name, wxMemoryBuffer& memory) override;
    wxString getTypeName(const wxXmlNode* node) override;
    peru::P<IReusableResource> getUniqueResource(const wxXmlNode* node, const wxString& type,
                                                 IReusableResource* prototype) override;

private:
    /// The linked file when links are on and the name is valid; `loaded`
    /// tells whether that branch applied.
    wxBitmap* loadLinked(const wxFileName& fileName, bool& applied);

    bool m_linkFiles = false;
    int m_refusedPictures = 0;
    CUniqueResources m_unique;
    peru::P<ICreateRichTextBufferFactory> m_factory;
};

}  // namespace graphics
