// graphics/zip_catalogue.h: the reading store over a ZIP archive, and the
// directory of that archive from which other parts open entries (frame
// animations, skin packages, the clipboard). The writing store is
// zip_resources.h.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "graphics/resource_store.h"
#include "graphics/unique_resources.h"
#include "graphics_export.h"
#include "peru/object.h"

class wxZipEntry;
class wxZipInputStream;

namespace graphics {

/// Made over an open ZIP input stream that outlives it (the stream stays its
/// owner's); reads the directory on first use. Confined to one thread (wx
/// pictures: the main thread). Type clashes of unique ids raise
/// `peru::CException`; missing or unusable entries give null. It never
/// follows file names out of the archive.
class GRAPHICS_EXPORT CZipCatalogue : public peru::CObject, public IResourceInputStore {
public:
    /// Most directory entries kept; later ones are ignored.
    static constexpr int kMaxEntries = 65536;
    /// Most bytes read from one entry to decode it as a picture.
    static constexpr size_t kMaxPictureBytes = size_t(256) << 20;

    explicit CZipCatalogue(wxZipInputStream* stream);
    ~CZipCatalogue() override;

    int getEntryCount();
    /// `index` below `getEntryCount`, in archive order.
    wxZipEntry* getEntry(int index);
    /// Opens the named entry for reading through the stream; false when the
    /// archive has none of that name or it does not open.
    bool openEntry(const wxString& name);
    bool openZipEntry(wxZipEntry& entry);
    /// A new bitmap (the caller's) from the entry open now, its type chosen
    /// by `name`'s extension (bmp, jng, jpg, png), fitted into `largest`
    /// keeping its aspect unless that is (-1, -1); null when unusable.
    wxBitmap* loadOpenEntryImage(const wxString& name, const wxSize& largest);
    /// The same as a plain image (needs no display); invalid when unusable.
    wxImage loadOpenEntryPicture(const wxString& name, const wxSize& largest);
    /// Pictures read as none because they are over the picture budget (see
    /// `CBase64Resources::getRefusedPictureCount`).
    int getRefusedPictureCount() const { return m_refusedPictures; }

    wxRichTextBuffer* getRichTextBuffer(const wxXmlNode* parent, const wxString& name) override;
    wxBitmap* getBitmap(const wxXmlNode* parent, const wxString& name,
                        wxFileName& fileName) override;
    wxBitmap* loadBitmap(const wxXmlNode* parent, const wxString& name, int bitmapType,
                         wxFileName& fileName) override;
    /// At most the entry's own size is read; a "size" above it, or a short
    /// read, gives false.
    bool getMemory(const wxXmlNode* parent, const wxString& name, wxMemoryBuffer& memory) override;
    wxString getTypeName(const wxXmlNode* node) override;
    peru::P<IReusableResource> getUniqueResource(const wxXmlNode* node, const wxString& type,
                                                 IReusableResource* prototype) override;

private:
    void readDirectory();
    /// The entry of that name (as written), null when absent.
    wxZipEntry* findEntry(const wxString& name);
    /// The rest of the open entry, at most `limit` bytes; false when more
    /// remain or reading fails.
    bool readOpenEntry(size_t limit, wxMemoryBuffer& bytes);
    /// A picture of the open entry within the pixel budget; invalid when
    /// unusable.
    wxImage decodeOpenEntry(int bitmapType, const wxSize& largest);

    wxZipInputStream* m_stream;
    bool m_directoryRead = false;
    int m_refusedPictures = 0;
    std::map<wxString, wxZipEntry*> m_entriesByName;
    std::vector<std::unique_ptr<wxZipEntry>> m_entries;
    CUniqueResources m_unique;
};

/// The bitmap type of a picture extension, compared ignoring case: "bmp" 1,
/// "jng" `wxjng::kJngBitmapType`, "jpg" 17, "png" 15, and "ico" 3 when `withIcons`; 0 otherwise.
GRAPHICS_EXPORT int bitmapTypeOfExtension(const wxString& extension, bool withIcons);

}  // namespace graphics
