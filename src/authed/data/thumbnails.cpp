// authed/data/thumbnails.cpp: shared XML helpers of movies and chapters.
#include "authed/data/thumbnails.h"

#include <climits>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "graphics/resource_store.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

// Moves preview pictures and numbers between XML nodes and their callers. Writing turns the
// store's PNG mode off for the whole batch and puts the former mode back even when a picture
// raises. The attribute readers parse into a local first, so a failed read leaves the caller's
// value alone.
void writeThumbnails(wxXmlNode* node, graphics::IResourceOutputStore* store,
                     std::initializer_list<std::pair<const char*, const wxBitmap*>> pictures) {
    const bool pngMode = store->isPngMode();
    store->setPngMode(false);
    try {
        for (const auto& [name, picture] : pictures) {
            if (picture)
                store->addBitmap(node, name, *picture, wxFileName());
        }
    } catch (...) {
        store->setPngMode(pngMode);
        throw;
    }
    store->setPngMode(pngMode);
}

std::unique_ptr<wxBitmap> readThumbnail(const wxXmlNode* node,
                                        graphics::IResourceInputStore* store, const char* name) {
    wxFileName source;
    // The store hands over a bare pointer, which the result now owns; `source` only completes the
    // call and is dropped.
    return std::unique_ptr<wxBitmap>(store->getBitmap(node, name, source));
}

bool readDoubleAttribute(const wxXmlNode* node, const wxString& name, double& value) {
    double read = 0;
    if (!wxutil::getXmlAttributeDouble(node, name, read))
        return false;
    value = read;
    return true;
}

bool readIntAttribute(const wxXmlNode* node, const wxString& name, int32_t& value) {
    long read = 0;
    // `long` may be wider than 32 bits: 3000000000 then parses but exceeds 2147483647, so it is
    // refused instead of being cut by the cast.
    if (!wxutil::getXmlAttributeLong(node, name, read) || read < INT_MIN || read > INT_MAX)
        return false;
    value = int32_t(read);
    return true;
}

}  // namespace authed::data
