// graphics/resource_store.h: the stores through which documents, elements
// and skins write their bulky content (pictures, rich texts, bytes) and
// their shared sub-objects, and read them back. The inline base64 store is
// in base64_resources.h.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "peru/i_base.h"
#include "peru/p.h"

class wxBitmap;
class wxFileName;
class wxMemoryBuffer;
class wxRichTextBuffer;
class wxXmlNode;

namespace graphics {

class IResourceOutputStore;
class IResourceInputStore;

/// An object a store writes once and shares by its unique id.
class IReusableResource : public virtual peru::IBase {
public:
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store) = 0;
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store) = 0;
    /// Identity for the length of one write or read job.
    virtual int64_t getUniqueId() = 0;
};

class IResourceStore : public virtual peru::IBase {};

/// Writing side. One instance per writing job: ids already written are
/// remembered for the instance's life.
class IResourceOutputStore : public virtual IResourceStore {
public:
    virtual void addRichTextBuffer(wxXmlNode* parent, const wxString& name,
                                   wxRichTextBuffer& buffer) = 0;
    /// `source` may be empty; stores with file links keep only the name.
    virtual void addBitmap(wxXmlNode* parent, const wxString& name, const wxBitmap& bitmap,
                           const wxFileName& source) = 0;
    /// Writes "unique" and "type" on `node`, and the resource's content the
    /// first time its id is met. A type clash raises `peru::CException`.
    virtual void addUniqueResource(wxXmlNode* node, const wxString& type,
                                   IReusableResource* resource) = 0;
    virtual void addMemory(wxXmlNode* parent, const wxString& name,
                           const wxMemoryBuffer& memory) = 0;
    virtual void setPngMode(bool on) = 0;
    virtual bool isPngMode() = 0;
};

/// Reading side. New buffers and bitmaps belong to the caller; null means
/// the resource is absent or unusable.
class IResourceInputStore : public virtual IResourceStore {
public:
    virtual wxRichTextBuffer* getRichTextBuffer(const wxXmlNode* parent, const wxString& name) = 0;
    /// `fileName`: in the owner's source file, out cleared when the bitmap
    /// came from stored data.
    virtual wxBitmap* getBitmap(const wxXmlNode* parent, const wxString& name,
                                wxFileName& fileName) = 0;
    virtual wxBitmap* loadBitmap(const wxXmlNode* parent, const wxString& name, int bitmapType,
                                 wxFileName& fileName) = 0;
    /// False when absent.
    virtual bool getMemory(const wxXmlNode* parent, const wxString& name,
                           wxMemoryBuffer& memory) = 0;
    /// The attribute "type", empty when absent.
    virtual wxString getTypeName(const wxXmlNode* node) = 0;
    /// The object read earlier under the node's "unique" id, else
    /// `prototype` after reading the node. A type clash raises
    /// `peru::CException`.
    virtual peru::P<IReusableResource> getUniqueResource(const wxXmlNode* node,
                                                         const wxString& type,
                                                         IReusableResource* prototype) = 0;
};

}  // namespace graphics
