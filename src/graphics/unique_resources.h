// graphics/unique_resources.h: the unique-resource rule every resource store
// follows: an object shared by several elements is written once under its
// id, and read once and handed out again for every later node with that id.
#pragma once

#include <cstdint>
#include <map>

#include <wx/string.h>

#include "graphics/resource_store.h"
#include "graphics_export.h"
#include "peru/p.h"

namespace graphics {

/// The ids a store met in one writing or reading job, with their types.
/// Part of its store; confined to the store's thread.
class GRAPHICS_EXPORT CUniqueResources {
public:
    /// Writes "unique" and "type" on `node`, and the resource's content
    /// through `store` the first time its id is met. Another type under a
    /// written id raises `peru::CException`.
    void write(wxXmlNode* node, const wxString& type, IReusableResource* resource,
               IResourceOutputStore* store);
    /// The object read earlier under the node's "unique" id (ids > 0 only),
    /// else `prototype` after it read the node through `store`. Another type
    /// under a read id raises `peru::CException`.
    peru::P<IReusableResource> read(const wxXmlNode* node, const wxString& type,
                                    IReusableResource* prototype, IResourceInputStore* store);
    /// Forgets the ids written so far.
    void forgetWritten() { m_writtenTypes.clear(); }

private:
    std::map<int64_t, wxString> m_writtenTypes;
    std::map<int64_t, wxString> m_readTypes;
    std::map<int64_t, peru::P<IReusableResource>> m_readResources;
};

}  // namespace graphics
